#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

// "Kavela Veri Çekme Sihirbazı": the connection to another shop program's stock database and
// the import of its products.
class TfrmVeriAl : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVeriAl(QWidget* parent = nullptr);

    QLineEdit* edtSunucu = nullptr;
    QLineEdit* edtVeritabani = nullptr;
    QLineEdit* edtKullanici = nullptr;
    QLineEdit* edtSifre = nullptr;
    QPushButton* btnKaydet = nullptr;
    QPushButton* btnVeriCek = nullptr;
    QPushButton* btnKapat = nullptr;
    QProgressBar* ilerleme = nullptr;

public slots:
    void btnKaydetClick();
    void btnVeriCekClick();
    void reject() override;

private:
    struct BaglantiAyari ayar() const;
    bool calisiyor = false;
    QString surucu; // kept from the file: tests and other databases name their ODBC driver
};

// Opens the wizard modally; a second call while it is open brings the open one forward.
void veriAlAc(QWidget* parent = nullptr);
