#pragma once

#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QDialog>

class QPushButton;
class StokListesi;
class Tgrid;

// "Stok Kartları": the product list, from which cards open for new and existing products, stock
// entries and exits are booked, products are deleted and the list is printed.
class TstoklarForm : public QDialog
{
    Q_OBJECT
public:
    explicit TstoklarForm(QWidget* parent = nullptr);

    StokListesi* liste = nullptr;
    Tgrid* grdStoklar = nullptr;
    QPushButton* btnYeni = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btnAktar = nullptr;
    QPushButton* btnYazdir = nullptr;
    QPushButton* barkodyaz = nullptr;
    QPushButton* btnKapat = nullptr;
    QAction* actGiris = nullptr;
    QAction* actCikis = nullptr;
    TRapor frxStoklar;
    TRapor frxBarkod;

public slots:
    void btnYeniClick();
    void btnDuzenleClick();
    void btnSilClick();
    void btnYazdirClick();
    void barkodyazClick();
    void stokGirisClick();
    void stokCikisClick();

private:
    void gridKur();
    QLayout* dugmeleriKur();
    void yenile();
    qint64 aktifId() const;
    void stokIslemi(bool giris);

    RaporVeriSeti dsStoklar;
};

void stokListesiAc(QWidget* parent = nullptr);
