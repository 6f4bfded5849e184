#pragma once

#include "cash/kasaIslemleri.h"

#include <QDialog>
#include <QList>

class QAction;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class Tgrid;

// The cash screen: cash, bank, income and expense entries on the fixed accounts, their list for
// a date range with the three summaries, deleting an entry and the printed list.
class TkasaIslemlerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TkasaIslemlerForm(QWidget* parent = nullptr);

    KasaIslemleri* kasa = nullptr;
    // In the order of KasaIslemleri::dugmeler().
    QList<QPushButton*> dugmeler;
    QDateTimeEdit* dtTarih1 = nullptr;
    QDateTimeEdit* dtTarih2 = nullptr;
    QPushButton* btnListele = nullptr;
    Tgrid* grdKasa = nullptr;
    QAction* Sil1 = nullptr;
    QLabel* lblBanka = nullptr;
    QLabel* lblKasa = nullptr;
    QLabel* lblGelirGider = nullptr;
    QPushButton* cxButton1 = nullptr; // "Yazdır"
    QPushButton* btnKapat = nullptr;
    KasaOzeti ozet() const { return ozet_; }

public slots:
    void btnBankaGirisClick(int dugme);
    void btnListeleClick();
    void Sil1Click();
    void cxButton1Click();
    void RaporTasarla1Click();

private:
    // The summaries of the rows the grid shows now.
    void ozetiGuncelle();

    KasaOzeti ozet_;
};

void kasaIslemleriAc(QWidget* parent = nullptr);
