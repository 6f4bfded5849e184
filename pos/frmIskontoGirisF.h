#pragma once

#include "pos/frmTeraziManuelGirisF.h"

#include <optional>

// "İskonto": the percentage discount of a basket line, on the till's numeric dialog.
class TfrmIskontoGiris : public TfrmTeraziManuelGiris
{
    Q_OBJECT
public:
    explicit TfrmIskontoGiris(QWidget* parent = nullptr);

    // The percentage; none after "İptal", Esc or the window's close button.
    static std::optional<double> iskontoAl(QWidget* parent = nullptr);

    QLineEdit* edtIskonto = nullptr; // the dialog's box
    std::optional<double> iskontoOrani;

    void uygula();
};
