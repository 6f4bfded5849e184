#pragma once

#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QDialog>
#include <QHash>

class CariHareketleri;
class CariKarti;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TdokunmatikKlavye;
class Tgrid;

// The account card: the account's fields with a record navigator, and its statement with the
// item lines, figures, deletion of a movement and the printed statement. The opener puts it
// into a mode and shows it modally; it closes itself after a successful save.
class TcariForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcariForm(QWidget* parent = nullptr);
    ~TcariForm() override;

    // The modes (caption and the preset type of the account).
    void yeniKayitModu(const QString& listeBasligi);
    void servisIcinYeniModu();
    void hizliKayitModu(const QString& tipAdi);
    bool duzenlemeModu(qint64 cariId);

    CariKarti* kart = nullptr;
    CariHareketleri* hareketler = nullptr;

    QTabWidget* pcCari = nullptr;
    QWidget* cxTabSheet1 = nullptr; // "Cari Bilgileri"
    QWidget* cxTabSheet2 = nullptr; // "Cari Hareketler"
    QLineEdit* edtCariKod = nullptr;
    QLineEdit* edtCariAdi = nullptr;
    QComboBox* cbCariTipi = nullptr;
    QLineEdit* edtGSM = nullptr;
    QLineEdit* edtTel = nullptr;
    QLineEdit* edtEposta = nullptr;
    QPlainTextEdit* edtAciklama = nullptr;
    QPushButton* btnEkle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnKapat = nullptr;
    QPushButton* btnKlavye = nullptr;
    TdokunmatikKlavye* klavye = nullptr;

    QDateEdit* dtTarih1 = nullptr;
    QDateEdit* dtTarih2 = nullptr;
    QPushButton* btnListele = nullptr;
    QPushButton* cxButton1 = nullptr; // "Yazdır"
    Tgrid* grdCariHareketler = nullptr;
    QLabel* lblToplam_Satis = nullptr;
    QLabel* lblToplam_Alis = nullptr;
    QLabel* lblToplam_Borclanma = nullptr;
    QLabel* lblToplam_Odeme = nullptr;
    QLabel* lblBakiye = nullptr;

    TRapor frxCariHareket;
    RaporVeriSeti frxDsCariHareket;
    RaporVeriSeti frxDsCariBakiye;

public slots:
    void btnListeleClick();
    void cxTabSheet2Show();
    void Sil1Click();
    void cxButton1Click();
    void RaporTasarla1Click();
    void btnKaydetClick();
    void btnSilClick();
    void btnKlavyeClick();
    void reject() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* bilgiSayfasiKur();
    QWidget* hareketSayfasiKur();
    void kayittanGoster();
    void rakamlariGoster();
    void klavyeyiYerlestir();
    QLineEdit* kutu(const QString& alan, const QString& ad);

    QHash<QString, QLineEdit*> kutular;
    bool gosteriliyor = false;
};

// One call per mode, for the list, the invoice and the service screens. True when saved.
bool cariKartiYeni(const QString& listeBasligi, QWidget* parent = nullptr);
bool cariKartiServisIcin(QWidget* parent = nullptr);
// The quick account of invoice entry, its type preset (ALICI or SATICI).
bool hizliCariKayit(const QString& tipAdi, QWidget* parent = nullptr);
bool cariKartiniDuzenle(qint64 cariId, QWidget* parent = nullptr);
