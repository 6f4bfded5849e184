#pragma once

#include "accounts/cariIslem.h"
#include "reports/rapor.h"

#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;
class TdokunmatikKlavye;

// The transaction dialog: one collection, payment, debt or credit (and the cash screen's
// entries) on one account, and its slip. The opener sets the caption, payment type, code and
// direction (islem.tanim) and the account before showing it.
class TcariIslem : public QDialog
{
    Q_OBJECT
public:
    explicit TcariIslem(QWidget* parent = nullptr);
    ~TcariIslem() override;

    // Fills the dialog from what the opener decided; false when the account is not there.
    bool hazirla(const IslemTanimi& tanim, qint64 cariId);
    bool hazirlaKodIle(const IslemTanimi& tanim, const QString& cariKodu);

    CariIslem* islem = nullptr;
    QLineEdit* edtCariKod = nullptr;
    QLineEdit* edtCariAdi = nullptr;
    QComboBox* cbCariTipi = nullptr;
    QDateTimeEdit* dtTarih = nullptr;
    QLineEdit* edtIslemTuru = nullptr;
    QLineEdit* edtTutar = nullptr;
    QPlainTextEdit* edtAciklama = nullptr;
    QLineEdit* edtodemeTipi = nullptr;  // hidden
    QLineEdit* edtfaturaTipi = nullptr; // hidden
    QLineEdit* edtgckodu = nullptr;     // hidden
    TdokunmatikKlavye* klavye = nullptr;
    QPushButton* btnKapat = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnFisYazdir = nullptr;

    TRapor frxCariIslem;

public slots:
    void btnKaydetClick();
    void btnFisYazdirClick();
    void RaporTasarla1Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void goster();
};

// The openers: by the account's id (the lists) or its code (the cash screen's fixed accounts).
// True when a transaction was saved.
bool cariIslemAc(const IslemTanimi& tanim, qint64 cariId, QWidget* parent = nullptr);
bool cariIslemKodIleAc(const IslemTanimi& tanim, const QString& cariKodu,
                       QWidget* parent = nullptr);
