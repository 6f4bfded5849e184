#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QTabWidget;
class TanimListesi;
class Tgrid;

// "Stok Tanımları": units, groups and brands, each edited in place in its own tab, with one
// navigator that works on the tab shown.
class TstokTanimForm : public QDialog
{
    Q_OBJECT
public:
    explicit TstokTanimForm(QWidget* parent = nullptr);

    QTabWidget* pcTanim = nullptr;
    TanimListesi* qBirim = nullptr;
    TanimListesi* qGrup = nullptr;
    TanimListesi* qMarka = nullptr;
    Tgrid* grdBirim = nullptr;
    Tgrid* grdGrup = nullptr;
    Tgrid* grdMarka = nullptr;
    QPushButton* btnEkle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnVazgec = nullptr;
    QPushButton* btnKapat = nullptr;

    // The list and grid of the tab shown.
    TanimListesi* aktifListe() const;
    Tgrid* aktifGrid() const;

public slots:
    void btnEkleClick();
    void btnSilClick();
    void btnDuzenleClick();
    void btnKaydetClick();
    void btnVazgecClick();
    // Closing keeps what was typed: pending rows are posted first.
    void reject() override;

private:
    // An open editor hands its text to the list.
    void duzenlemeyiBitir();
    // After a refusal: the tab of the list and the editor of its row without a name.
    void bosAdaGit(TanimListesi* t);
    bool sekmeDonuyor = false;
    Tgrid* sekmeKur(const QString& tablo, const QString& baslik, const QString& adBasligi,
                    TanimListesi** liste);
    // The navigator under the tabs; it works on the tab shown.
    QHBoxLayout* gezginKur();
};

// Opens the definitions modally (main window "Tanımlar", the stock card's buttons).
void stokTanimlariAc(QWidget* parent = nullptr);
