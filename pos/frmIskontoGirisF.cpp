#include "pos/frmIskontoGirisF.h"

#include "pos/fiyatIslemleri.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmIskontoGiris::TfrmIskontoGiris(QWidget* parent) : TfrmTeraziManuelGiris(parent)
{
    setObjectName(QStringLiteral("TfrmIskontoGiris"));
    setWindowTitle(QStringLiteral("İskonto"));
    lblAciklama->setText(QStringLiteral("İndirim Oranını Yüzde Olarak Giriniz : "));
    edtIskonto = edtTartiSonuc;
    edtIskonto->setObjectName(QStringLiteral("edtIskonto"));
    // The percentage has its own check; "İptal" and closing the window both leave the line as
    // it is.
    disconnect(btnUygula, &QPushButton::clicked, nullptr, nullptr);
    connect(btnUygula, &QPushButton::clicked, this, &TfrmIskontoGiris::uygula);
}

void TfrmIskontoGiris::uygula()
{
    if (const std::optional<double> oran = FiyatIslemleri::iskontoOraniOku(edtIskonto->text())) {
        iskontoOrani = oran;
        accept();
        return;
    }
    edtIskonto->setFocus();
    edtIskonto->selectAll();
}

std::optional<double> TfrmIskontoGiris::iskontoAl(QWidget* parent)
{
    TfrmIskontoGiris f(parent);
    if (f.exec() != QDialog::Accepted)
        return std::nullopt;
    return f.iskontoOrani;
}
