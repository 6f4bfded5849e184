#pragma once

#include "core/tabloOkuyucu.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
struct AktarimSonucu;

// "Stok İçeri Aktarım": a spreadsheet shown as a grid of texts, its columns mapped to product
// fields, and the transfer.
class TstokAktarimForm : public QDialog
{
    Q_OBJECT
public:
    explicit TstokAktarimForm(QWidget* parent = nullptr);

    QWidget* pnlUst = nullptr;
    QPushButton* btnDosyaAc = nullptr;
    QPushButton* btnAktar = nullptr;
    QPushButton* btnKapat = nullptr;
    QLineEdit* edtBaslangic = nullptr; // "Başlanacak Satır"
    QTableWidget* sGrd = nullptr;
    QComboBox *cbStokKoduKolon = nullptr, *cbStokAdiKolon = nullptr, *cbBarkodKolon = nullptr;
    QComboBox *cbSatisFiyatKolon = nullptr, *cbAlisFiyatKolon = nullptr, *cbKdvKolon = nullptr;
    QList<QComboBox*> cbBarkodKolonlari; // "Barkod 2" … "Barkod 8"
    QComboBox* cbMiktarKolon = nullptr;  // "Envanter"

    // Reads a file into the grid; false (and "Hata..") when it cannot be read.
    bool dosyaOku(const QString& yol);
    AktarimSonucu aktar();

public slots:
    void btnDosyaAcClick();
    void btnAktarClick();
    void reject() override;

private:
    QWidget* secimleriKur();
    void secimleriDoldur(int sutunSayisi);
    TabloVerisi tablo;
    bool calisiyor = false;
};

// Opens the import modally (the stock list's "İçeri Aktar").
void stokAktarimiAc(QWidget* parent = nullptr);
