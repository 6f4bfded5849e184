#pragma once

#include <QDialog>
#include <QIdentityProxyModel>
#include <QSet>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class AramaModeli;
class AramaIsi;
class QTabWidget;
class QTimer;
class QFrame;
class QAction;
class HizliSatis;
class SatisTamamlama;
class FisYazici;
class Tgrid;
class TdokunmatikKlavye;

// The marks of the product search list ("Seçim"): a check box column in front of the rows,
// kept by product id so that re-reading the list does not move them to other products.
class SecimModeli : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    // The marks have no cell in the source: the base class would look their buddy and
    // siblings up there and find none, and the view would never hand a click or Space on the
    // check box to its delegate.
    QModelIndex buddy(const QModelIndex& index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void isaretle(int satir, bool isaretli);
    void isaretDegistir(int satir);
    void temizle();
    QSet<int> secililer() const { return isaretler; }

signals:
    void isaretlerDegisti();

private:
    int satirId(int satir) const;
    QSet<int> isaretler;
};

// The till.
class StokHavuzuGonderici;
class ThizliSatisSayfalari;

class ThizliSatisForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThizliSatisForm(QWidget* parent = nullptr);
    ~ThizliSatisForm() override;

    HizliSatis* satis = nullptr;
    SatisTamamlama* tamamla = nullptr; // payment keys, receipt, drawer
    FisYazici* fisYazici = nullptr;    // receipts to a raw queue, off the till's thread

    QLineEdit* edtBarkod = nullptr;
    QLineEdit* edtCariBul = nullptr;
    QComboBox* cbCari = nullptr;
    QPushButton* btnMusteri = nullptr;
    QPushButton* btnRaporlar = nullptr;
    QCheckBox* chkIstihbarat = nullptr;
    QComboBox* cbFisYazdirma = nullptr;
    QComboBox* cbsatisFiyati = nullptr;
    QSqlQueryModel* qTmpSatis = nullptr;
    Tgrid* grdHizliSatis = nullptr;
    QComboBox* cbAlinanPara = nullptr;
    QLineEdit* edtParaUstu = nullptr;
    QCheckBox* iade = nullptr;
    QPushButton* btnSatirAdetArttir = nullptr;
    QPushButton* btnSatirAdetEksilt = nullptr;
    QPushButton* btnSatirSil = nullptr;
    QPushButton* btnKapat = nullptr;
    QPushButton* btnSatisBeklet = nullptr;
    QPushButton* btnParcaliSatis = nullptr; // "PARÇALI ÖDEME" on the numeric pad
    QGroupBox* GroupBox1 = nullptr;         // the numeric pad
    QCheckBox* chkFiyatDegisim = nullptr; // "Fiyat Değişim": picking a product changes its price
    QPushButton* btnSatirIskonto = nullptr; // "Satır İskontosu"
    QPushButton* btnYeniStok = nullptr;     // "Stok Ekle" on the search tab
    QPushButton* btnDuzenle = nullptr;      // "Stok Düzenle"
    QPushButton* btnStkgiris = nullptr;     // "Stok Giriş"
    QPushButton* btnEtiketYaz = nullptr;    // "Seçil Etiket Yaz"
    QAction* menuTopluFiyat = nullptr;      // "Seçili Ürün İşlemleri" on the search list
    QPushButton* btnSatisIptal = nullptr;
    QLineEdit* edtToplam = nullptr;
    QLabel* Kar = nullptr;
    QLabel* KrediKart = nullptr;
    QLabel* lbl1 = nullptr; // time
    QLabel* lbl2 = nullptr; // date
    QPushButton* btnNakit_satis = nullptr;
    QPushButton* btnKk_satis = nullptr;
    QPushButton* btnVeresiye_satis = nullptr;
    QPushButton* BtnCekmece = nullptr;
    QAction* FisYazdr2 = nullptr;     // "Fis Yazdır": the last receipt again
    QAction* RaporTasarla1 = nullptr; // "Rapor Tasarım": the receipt's designer
    QLabel* sbMetin = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    QLineEdit* edtUrunBul = nullptr;
    AramaModeli* qUrun = nullptr;
    AramaIsi* urunArama = nullptr; // "Ürün Bul" searches off the window's thread
    AramaModeli* cariBulunan = nullptr;
    AramaIsi* cariArama = nullptr; // so does the customer search
    SecimModeli* qUrunSecim = nullptr;
    Tgrid* grdUrunAra = nullptr;
    QSqlQueryModel* qBekleyen = nullptr;      // held baskets, one row per hold number
    QSqlQueryModel* qBekleyenDetay = nullptr; // the lines of the held basket under the cursor
    Tgrid* grdBekleyenSatislar = nullptr;
    Tgrid* grdBekleyenDetay = nullptr;
    QPushButton* btn5 = nullptr;            // the keyboard button
    TdokunmatikKlavye* tKeyboard = nullptr; // under the page control, hidden until asked for
    QTimer* tmr1 = nullptr;
    // The catalogue goes to the price pool ten seconds after the till opens and every hour.
    QTimer* tmrHavuz = nullptr;
    StokHavuzuGonderici* havuzGonderici = nullptr;

    // The basket's line under the cursor ("id" of tmpsatis), 0 when none.
    int aktifSatirId() const;
    bool satirSecilebilir() const { return duzenlemeYetkisi; }
    bool sagda() const { return panelSagda; }

    void tutarEditGuncelle();
    void satisIptal();
    void sepetiYenile();
    void btnSatirAdetArttirClick(bool arttir);
    void btnSatirSilClick();
    void iadeModuDegisti();
    void cariListesiniDoldur();
    void cariKutusunuDoldur(const QStringList& l);
    // The customer information card of the chosen customer, while "İSTİHBARAT" is ticked.
    void istihbaratGoster(const QString& ad);
    void urunListesiniYenile(bool barkodIle = false);
    void urunCiftTiklandi(int satir);
    void barkodaOdaklan();
    void btnSatisBekletClick();
    void btnParcaliSatisClick();
    void btnSatirIskontoClick();
    void menuTopluFiyatClick();
    void btnEtiketYazClick();
    void UrunFiyatiGuncelle(qint64 stokId);
    // The search tab's stock keys: new card, edit the focused product, stock entry for it.
    void stokEkranlari(int hangisi);
    void NumaratorClick(const QString& rakamlar);
    void btnSatisIptalClick();
    void bekleyenCiftTiklandi(int satir);
    void bekleyenleriYenile();

    // The quick-sale buttons: pages rebuilt from the tables, a tile adds its product (or
    // changes its price in "Fiyat Değişim"), the context menu opens the editor.
    ThizliSatisSayfalari* pcHS = nullptr;
    void hizliSatisDoldur();
    void lblAdClick(qint64 stokId);
    void HzlTuAyarla1Click();

    void btnNakit_satisClick();
    void btnKk_satisClick();
    void btnVeresiye_satisClick();
    void BtnCekmeceClick();
    void FisYazdr2Click();
    void RaporTasarla1Click();
    void btn5Click();

    // The closing sequence of Esc and the close button: both questions, then close.
    void reject() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* e) override;

private:
    void yerlesimKur();
    void saatiKur();
    void satisaBagla();
    void tamamlamayaBagla();
    QWidget* satisPaneliKur();
    QGroupBox* barkodKutusuKur(QWidget* panel);
    QGroupBox* cariKutusuKur(QWidget* panel);
    Tgrid* sepetKur(QWidget* panel);
    QGroupBox* paraUstuKutusuKur(QWidget* panel);
    QHBoxLayout* toplamSatiriKur(QWidget* panel);
    void panelBagla();
    void fisMenusuKur();
    QWidget* urunBulKur();
    QWidget* bekleyenKur();
    QWidget* hizliSatisKur();
    QGroupBox* numaratorKur();
    void bekleyenDetayiniGoster();
    // The basket's colour of the mode: return mode, or none for a sale.
    QColor modRengi() const;
    void renkleriUygula(const QColor& renk);
    void barkodEnter();
    QWidget* odemeSatiriKur(QWidget* panel);
    void satisSonrasi();
    QWidget* klavyeKur();
    void ikinciEkranaBagla();
    void ikinciEkranAc();

    bool duzenlemeYetkisi = false;
    bool panelSagda = false;
    bool hataRengiAcik = false;
};
