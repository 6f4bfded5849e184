#pragma once

#include "pos/hizliSatisButonlari.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class SayfaliModel;
class Tgrid;
class TdokunmatikKlavye;

// The product chooser of the button editor: every product, narrowed by a text found anywhere in
// the name. A million products are read page by page, off the window's thread.
class TurunSecimF : public QDialog
{
    Q_OBJECT
public:
    explicit TurunSecimF(QWidget* parent = nullptr);

    QLineEdit* edtAra = nullptr;
    SayfaliModel* qStok = nullptr;
    Tgrid* grdStok = nullptr;
    QPushButton* btnSec = nullptr;

    void ara(const QString& metin);
    // The product under the cursor, none when the list is empty.
    std::optional<QPair<qint64, QString>> secili() const;
};

// "Hızlı Satış Butonları": the groups on the left, the chosen group's products on the right.
// A row is stored when the cursor leaves it or on "Kaydet"; a row that cannot be stored is told
// and read back as it was.
class TayarHizliSatisButtonlariF : public QDialog
{
    Q_OBJECT
public:
    explicit TayarHizliSatisButtonlariF(QWidget* parent = nullptr);

    QStandardItemModel* qGrup = nullptr;
    QStandardItemModel* qStoklar = nullptr;
    Tgrid* grdGrup = nullptr;
    Tgrid* grdStoklar = nullptr;
    QPushButton* btnGrupEkle = nullptr;
    QPushButton* btnGrupSil = nullptr;
    QPushButton* btnStokEkle = nullptr;
    QPushButton* btnStokSil = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnKapat = nullptr;
    TdokunmatikKlavye* klavye = nullptr;

    // The chooser and the picture file dialog; tests put their own answers here.
    std::function<std::optional<QPair<qint64, QString>>()> urunSec;
    std::function<QString()> resimDosyasiSec;

    void btnGrupEkleClick();
    void btnGrupSilClick();
    void btnStokEkleClick();
    void btnStokSilClick();
    void btnResimClick(int satir);
    void stokAdiSec(int satir);
    void btnKaydetClick();
    void reject() override;

    // The group under the cursor; 0 when none or not stored yet.
    qint64 seciliGrup() const;

private:
    void gruplariOku(qint64 secilecek = 0);
    void stoklariOku();
    void grupSatiriniYaz(int satir);
    void stokSatiriniYaz(int satir);
    void duzenlemeyiBitir();
    QList<HizliSatisButonlari::Grup> grupListesi;
    bool okunuyor = false;
};
