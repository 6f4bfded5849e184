#pragma once

#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QDialog>
#include <QList>

class CariListesi;
class QAction;
class QLabel;
class QPushButton;
class Tgrid;

// The account list of one type: what each paid, owes and the balance; the card for new and
// existing accounts, deletion, the printed list and the quick transactions of its pop-up menu.
// The opener sets the type and the caption (listeyiAc) before showing it.
class TcarilerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TcarilerForm(QWidget* parent = nullptr);

    // CariTipAdi and the caption; the caption decides the pop-up items.
    void listeyiAc(const QString& cariTipAdi, const QString& baslik);

    CariListesi* liste = nullptr;
    QLabel* lblBaslik = nullptr;
    Tgrid* grdCariler = nullptr;
    QPushButton* btnYeniCari = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btnYazdir = nullptr;
    QPushButton* btnKapat = nullptr;
    // The six items with the separator after the third, in menu order.
    QList<QAction*> menuIslemleri;
    QAction* ayirici = nullptr;

    TRapor frxCariler;
    RaporVeriSeti frxDBcariler;

public slots:
    void btnYeniCariClick();
    void btnDuzenleClick();
    void btnSilClick();
    void btnYazdirClick();
    void RaporTasarla1Click();
    void menuTahsilatNakitClick(int islem);

protected:
    void showEvent(QShowEvent* e) override;

private:
    qint64 aktifId() const;
};

// The openers of the main window and the till.
void carilerAc(const QString& cariTipAdi, const QString& baslik, QWidget* parent = nullptr);
