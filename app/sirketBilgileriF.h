#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Şirket/Mağaza Bilgileri": the shop's name, telephone and address, and the program's look.
class TayarSirketBilgileri : public QDialog
{
    Q_OBJECT
public:
    explicit TayarSirketBilgileri(QWidget* parent = nullptr);

    QLineEdit* edtSirketAdi = nullptr;
    QLineEdit* edtTelefon = nullptr;
    QLineEdit* edtAdres = nullptr;
    QCheckBox* chkSkin = nullptr;
    QComboBox* cbSkin = nullptr;
    QPushButton* btnkaydet = nullptr;
    QPushButton* btnKapat = nullptr;

public slots:
    void btnkaydetClick();
};

void sirketBilgileriniAc(QWidget* parent = nullptr);
