#pragma once

#include "accounts/cariIstihbarat.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// The customer information card of the till, built entirely in code: last purchase, last
// collection, the balance with its state, the open purchases and three statistics. It only
// reads.
class TCariIstihbaratForm : public QDialog
{
    Q_OBJECT
public:
    explicit TCariIstihbaratForm(QWidget* parent = nullptr);

    void KontrolOlustur();
    void EtiketSatiriEkle(QGroupBox* grup, const QString& baslik, QLabel*& deger, int sutun,
                          int ust);
    void VeriYukle(const QString& CariID);
    void BakiyeRenginiAyarla(Para borc);
    static void RenkliSatirEkle(QTextEdit* rch, const QString& metin, const QColor& renk,
                                bool kalin);

    QWidget* pnlHeader = nullptr;
    QLabel* lblNickHarf = nullptr;
    QLabel* lblCariAdi = nullptr;
    QLabel* lblAltBaslik = nullptr;
    QGroupBox* grpFatura = nullptr;
    QLabel* lblFaturaNoVal = nullptr;
    QLabel* lblFaturaTarVal = nullptr;
    QLabel* lblFaturaTutVal = nullptr;
    QGroupBox* grpTahsilat = nullptr;
    QLabel* lblTahTarVal = nullptr;
    QLabel* lblTahTutVal = nullptr;
    QGroupBox* grpBakiye = nullptr;
    QLabel* lblBakTutVal = nullptr;
    QLabel* lblBakDurum = nullptr;
    QGroupBox* grpAcikFat = nullptr;
    QTextEdit* rchAcikFat = nullptr;
    QGroupBox* grpStat = nullptr;
    QLabel* lblStatFatVal = nullptr;
    QLabel* lblStatTopVal = nullptr;
    QLabel* lblStatGunVal = nullptr;
    QPushButton* btnTamam = nullptr;
};

// Shows the card of a customer; nothing for an empty id, "-99" or "0". True when it was shown.
bool CariIstihbaratGoster(const QString& cariId, const QString& ad, QWidget* parent = nullptr);
