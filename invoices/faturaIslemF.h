#pragma once

#include "reports/rapor.h"

#include <QDialog>

class FaturaIslemi;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tgrid;

// Invoice entry: a new purchase or sales invoice, or the rewrite of one. The opener sets
// FaturaTuru and DuzenlenecekFaturaID, then shows it modally; it closes itself after a save.
class TfaturaIslem : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FaturaTuru READ faturaTuru WRITE setFaturaTuru)
    Q_PROPERTY(qint64 DuzenlenecekFaturaID READ duzenlenecekFaturaId WRITE setDuzenlenecekFaturaId)
public:
    explicit TfaturaIslem(QWidget* parent = nullptr);
    ~TfaturaIslem() override;

    QString faturaTuru() const;
    void setFaturaTuru(const QString& tur);
    qint64 duzenlenecekFaturaId() const;
    void setDuzenlenecekFaturaId(qint64 id);

    FaturaIslemi* islem = nullptr;
    QLabel* lblBaslik = nullptr;

    QGroupBox* gbFatura = nullptr;
    QLineEdit* edtFaturaSeri = nullptr;
    QLineEdit* edtFaturaNo = nullptr;
    QDateTimeEdit* dtTarih = nullptr;
    QDateTimeEdit* dtVadeTarihi = nullptr;
    QComboBox* cbOdemeTuru = nullptr;
    QComboBox* cbsatisFiyati = nullptr;
    QLineEdit* edtFaturaTipi = nullptr;
    QPlainTextEdit* edtAciklama = nullptr;

    QGroupBox* gbCari = nullptr;
    QComboBox* cbCariAdi = nullptr;
    QLineEdit* edtCariKod = nullptr;
    QComboBox* cbCariTipi = nullptr;
    QPushButton* btnYeniCari = nullptr;

    QGroupBox* gbKalemler = nullptr;
    Tgrid* grdKalemler = nullptr;
    QPushButton* btkKalemEkle = nullptr;
    QPushButton* btnKalemSil = nullptr;

    QGroupBox* gbToplamlar = nullptr;
    QLineEdit* edtYekun = nullptr;
    QLineEdit* edtIskontoToplam = nullptr;
    QLineEdit* edtAraToplam = nullptr;
    QLineEdit* edtKdvToplam = nullptr;
    QLineEdit* edtGenelToplam = nullptr;

    QGroupBox* gbIslemler = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnYazdir = nullptr;
    QPushButton* btnKapat = nullptr;

    TRapor frxFatura;

public slots:
    void btkKalemEkleClick();
    void btnKalemSilClick();
    void cbsatisFiyatiChange(int seviye);
    void cbCariAdiClick(int satir);
    void btnYeniCariClick();
    void btnKaydetClick();
    void btnYazdirClick();
    void RaporTasarla1Click();
    void btnKapatClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void gruplariAc(bool acik);
    void ekranaYaz();
    void ekrandanAl();
    void cariGoster();
    void toplamlariGoster();
    void duzenlemeyiBitir();

    bool gosterildi = false;
};

// Opens invoice entry for a kind (0: a new invoice); true when it saved.
bool faturaIslemAc(const QString& faturaTuru, qint64 faturaId, QWidget* parent = nullptr);
