#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "SİSTEM AYARLARI": the till's devices and layout in ayarlar.txt, the scale finder, and the
// technician's tools (SQL console, import from another program, schema update). Opened from the
// login window before anyone has logged in, so the tools that change data ask for an
// administrator.
class TTSistemAyarlari : public QDialog
{
    Q_OBJECT
public:
    explicit TTSistemAyarlari(QWidget* parent = nullptr);

    QComboBox* EkranPozisyon = nullptr;
    QComboBox* cbPluBoyut = nullptr;
    QComboBox* YNKasa = nullptr;
    QComboBox* Tcomport = nullptr;
    QComboBox* TERAZILER = nullptr;
    QLabel* lblDurum = nullptr;
    QPushButton* VeriAl = nullptr;
    QPushButton* KAYIT = nullptr;
    QPushButton* btn1 = nullptr; // "SQL KOMUT"
    QPushButton* TeraziBul = nullptr;
    QPushButton* Button1 = nullptr; // "VERİTABANI GÜNCELLE"
    QPushButton* btn2 = nullptr;    // "KAPAT"

    // The ports the finder probes; the machine's by default, the test's pty pairs in tests.
    QStringList teraziAdaylari;

public slots:
    void FormCreate();
    void KAYITClick();
    void TeraziBulClick();
    void btn1Click();
    void VeriAlClick();
    void Button1Click();

private:
    QWidget* ayarKutulariKur();
    QWidget* departmanlarKur();
    QLayout* dugmelerKur();
};

void sistemAyarlariniAc(QWidget* parent = nullptr);
