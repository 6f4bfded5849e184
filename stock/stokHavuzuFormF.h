#pragma once

#include "stock/stokHavuzu.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Stok Havuzu - Fiyat Onerisi": the pool's suggestions for a barcode the shop does not know;
// the cashier picks one or types a price.
class TStokHavuzuForm : public QDialog
{
    Q_OBJECT
public:
    explicit TStokHavuzuForm(QWidget* parent = nullptr);

    bool DoldurFiyatlar(const TFiyatOneriDizi& AOneriList, const QString& AStokAdi,
                        const QString& ABarkod);

    double SecilenFiyat = 0;
    double SecilenAlis = 0;
    QString StokAdi;
    QString Barkod;

    QLabel* lblBilgi = nullptr;
    QListWidget* lstFiyatlar = nullptr;
    QLabel* lblAlis = nullptr;
    QLabel* lblSatis = nullptr;
    QLabel* lblBolge = nullptr;
    QLineEdit* edtFiyat = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnIptal = nullptr;

public slots:
    void satirSecildi(int satir);
    void btnKaydetClick();

private:
    TFiyatOneriDizi FFiyatlar;
    int FSecilen = -1;
};
