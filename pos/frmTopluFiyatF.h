#pragma once

#include "pos/fiyatIslemleri.h"

#include <QDialog>
#include <optional>
#include <utility>

class QLineEdit;
class QPushButton;
class TdokunmatikKlavye;

// "Toplu Fiyat Güncelleme": one operation and its value for the products marked in the till's
// search list.
class TfrmTopluFiyat : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTopluFiyat(QWidget* parent = nullptr);

    // The chosen operation and value; none after "KAPAT" or the window's close button.
    static std::optional<std::pair<FiyatIslemleri::TopluIslem, double>> al(QWidget* parent);

    QLineEdit* edtMiktar = nullptr;
    QList<QPushButton*> islemDugmeleri; // in the order of FiyatIslemleri::TopluIslem
    QPushButton* btnKapat = nullptr;
    TdokunmatikKlavye* klavye = nullptr;

    FiyatIslemleri::TopluIslem SecilenIslem = FiyatIslemleri::TopluIslem::YuzdeArttir;
    double GirilenDeger = 0;

    void islemSec(FiyatIslemleri::TopluIslem islem);
};
