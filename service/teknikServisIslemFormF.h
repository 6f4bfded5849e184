#pragma once

#include "service/teknikServis.h"

#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The job entry: a new repair job or an existing one, its customer (searched by part of the
// name or created on the spot), device, fault, accessories, work, result, price and what was
// collected. The list prepares it, shows it modally and lists again afterwards.
class TteknikServisIslemForm : public QDialog
{
    Q_OBJECT
public:
    explicit TteknikServisIslemForm(QWidget* parent = nullptr);

    // "Ekle": a new job registered now; "Düzenle": the job with this id (false when it is gone).
    void yeniKayitHazirla();
    bool duzenlemeHazirla(qint64 id);

    TeknikServisIslem* islem = nullptr;
    QComboBox* cbCariAdiList = nullptr;
    QLineEdit* edtCariBul = nullptr;
    QPushButton* cxButton1 = nullptr; // new customer
    QComboBox* cbDurumList = nullptr;
    QDateTimeEdit* dtKayitTar = nullptr;
    QLineEdit* edtCihaz = nullptr;
    QLineEdit* edtModel = nullptr;
    QPlainTextEdit* memAriza = nullptr;
    QPlainTextEdit* memTeslimAlinanlar = nullptr;
    QPlainTextEdit* memYapilanIslem = nullptr;
    QPlainTextEdit* memSonuc = nullptr;
    QLineEdit* edtFiyat = nullptr;
    QLineEdit* edtTahsilat = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnKapat = nullptr;

public slots:
    void edtCariBulChange(const QString& metin);
    void cxButton1Click();
    void btnKaydetClick();
    void btnKapatClick();

private:
    void goster();
    ServisIsi ekrandanAl() const;
    void cariListele(const QString& metin);
};
