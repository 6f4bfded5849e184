#pragma once

#include "pos/parcaliOdeme.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TdokunmatikKlavye;

// "PARÇALI ÖDEME EKRANI": the cash and card parts of one basket and what is left on account or
// given back, on a touch keypad.
class TfrmParcaliOdeme : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmParcaliOdeme(Para toplam, QWidget* parent = nullptr);

    // Shows the dialog for the total; the confirmed parts, none when cancelled.
    static std::optional<ParcaliOdeme::Parcalar> ParcaliOdemeAl(Para toplam,
                                                                QWidget* parent = nullptr);

    Para FToplamTutar;
    QLabel* lblToplam = nullptr;
    QLineEdit* edtNakit = nullptr;
    QLineEdit* edtKredi = nullptr;
    QPushButton* btnNakitTamamla = nullptr;
    QPushButton* btnKrediTamamla = nullptr;
    QLabel* lblDurum = nullptr;      // the status caption
    QLabel* lblDurumTutar = nullptr; // its amount
    QPushButton* btnOnay = nullptr;  // "ÖDEMEYİ TAMAMLA", captioned by the status
    QPushButton* btnIptal = nullptr;
    TdokunmatikKlavye* klavye = nullptr;

    std::optional<ParcaliOdeme::Parcalar> sonuc; // set when confirmed

    void durumuGuncelle();
    void btnOnayClick();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* e) override;
};
