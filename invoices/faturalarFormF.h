#pragma once

#include <QDialog>

class FaturaListesi;
class QLabel;
class QPushButton;
class Tgrid;

// The list of purchase or sales invoices: new, rewrite and delete. The opener sets FaturaTuru
// before showing it.
class TfaturalarForm : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FaturaTuru READ faturaTuru WRITE setFaturaTuru)
public:
    explicit TfaturalarForm(QWidget* parent = nullptr);

    QString faturaTuru() const;
    void setFaturaTuru(const QString& tur);

    FaturaListesi* liste = nullptr;
    QLabel* lblBaslik = nullptr;
    Tgrid* grdFaturalar = nullptr;
    QPushButton* btnYeniFatura = nullptr;
    QPushButton* btnDuzenle = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* btnKapat = nullptr;

    qint64 aktifId() const;

public slots:
    void btnYeniFaturaClick();
    void btnDuzenleClick();
    void grdFaturalarDBTableView1DblClick();
    void btnSilClick();
    void btnKapatClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void yenile();
    bool gosterildi = false;
};

void faturalarAc(const QString& faturaTuru, QWidget* parent = nullptr);
