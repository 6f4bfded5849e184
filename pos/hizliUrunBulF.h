#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
class AramaIsi;
class AramaModeli;
class Tgrid;

// The product picker of the invoice screen: find a product by any of its texts and take it.
class ThizliUrunBulForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThizliUrunBulForm(QWidget* parent = nullptr);

    // Shows the picker modally; the id of the product taken, none when it was closed.
    static std::optional<qint64> sec(QWidget* sahip = nullptr);
    // The product taken with "Ekle" or a double click; none before that.
    std::optional<qint64> secilenId() const { return secilen; }

    QLineEdit* edtAra = nullptr; // the find panel
    AramaModeli* qUrunler = nullptr;
    AramaIsi* arama = nullptr; // searches off the window's thread
    Tgrid* grdUrunler = nullptr;
    QPushButton* btnEkle = nullptr;
    QPushButton* btnKapat = nullptr;

    void ara(const QString& metin);
    void btnEkleClick();

private:
    std::optional<qint64> secilen;
};
