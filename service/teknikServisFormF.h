#pragma once

#include "service/teknikServis.h"

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class Tgrid;

// The service job list: the jobs of a period by state, customer and text, coloured by state;
// new and existing jobs through the entry screen, the state change, the deletion and the
// acceptance receipt.
class TteknikServisForm : public QDialog
{
    Q_OBJECT
public:
    explicit TteknikServisForm(QWidget* parent = nullptr);

    TeknikServis* servis = nullptr;
    QDateEdit* dtTarih1 = nullptr;
    QDateEdit* dtTarih2 = nullptr;
    QPushButton* btnListele = nullptr;
    QPushButton* cxButton1 = nullptr; // "Bugün"
    QPushButton* btnSonAy = nullptr;  // "Son Hafta"
    QPushButton* cxButton3 = nullptr; // "Son Ay"
    QLineEdit* edtMusteriAdi = nullptr;
    QLineEdit* edtBilgi = nullptr;
    // The eight state boxes in state order.
    QList<QCheckBox*> durumKutulari;
    Tgrid* grdTeknikServis = nullptr;
    QPushButton* btnEkle = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btn22 = nullptr; // "Müşteri"
    QPushButton* btnKapat = nullptr;
    // The grid's pop-up: "Durum Değiştir" with the eight states, "Fiş" with print and design.
    QMenu* pmGrid = nullptr;
    QMenu* mnuDurum = nullptr;
    QList<QAction*> durumEylemleri;
    QAction* FiYazdr1 = nullptr;
    QAction* FTarasm1 = nullptr;

    // The filter the bar shows now.
    ServisFiltresi filtre() const;
    // The quick ranges at a given moment (the buttons use now).
    void aralikUygula(const ServisAraligi& a);

public slots:
    void btnListeleClick();
    void cxButton1Click();
    void btnSonAyClick();
    void cxButton3Click();
    void btnEkleClick();
    void btnDuzenleClick();
    void btnSilClick();
    void YeniKayt1Click(const QString& durumAdi);
    void FiYazdr1Click();
    void FTarasm1Click();
    void btn22Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    qint64 seciliId() const;
    // Lists again and chooses the job with this id when it is listed.
    void listele(qint64 secilecek);
    void islemFormuAc(qint64 id);
    bool gosterildi = false;
    QMetaObject::Connection secim; // chooses the job once the asked list is in
};

void teknikServisAc(QWidget* parent = nullptr);
