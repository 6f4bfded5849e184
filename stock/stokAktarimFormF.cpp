#include "stock/stokAktarimFormF.h"

#include "core/dialogCercevesi.h"
#include "core/dosyaDiyalogu.h"
#include "core/etkilesim.h"
#include "core/skin.h"
#include "stock/stokAktarim.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString baslik = QStringLiteral("Stok İçeri Aktarım");

int secilenSutun(const QComboBox* c)
{
    bool tamam = false;
    const int n = c->currentText().toInt(&tamam);
    return tamam && n >= 1 ? n - 1 : -1;
}

// The summary with the skipped rows in a box that can be copied from.
void sonucuGoster(const AktarimSonucu& s, QWidget* sahip)
{
    if (s.hatalar.isEmpty()) {
        bilgiMesaji(s.ozet());
        return;
    }
    QDialog d(sahip);
    d.setWindowTitle(baslik);
    auto* metin = new QPlainTextEdit(s.hatalar.join(QLatin1Char('\n')), &d);
    metin->setReadOnly(true);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), &d);
    kapat->setMinimumHeight(48);
    QObject::connect(kapat, &QPushButton::clicked, &d, &QDialog::accept);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(s.ozet(), &d));
    l->addWidget(metin, 1);
    l->addWidget(kapat, 0, Qt::AlignRight);
    pencereYerlestir(&d, Yerlesim::Ortada, {760, 460});
    d.exec();
}
} // namespace

TstokAktarimForm::TstokAktarimForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TstokAktarimForm"));
    setWindowTitle(baslik);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    pnlUst = secimleriKur();
    sGrd = new QTableWidget(this);
    sGrd->setObjectName(QStringLiteral("sGrd"));
    sGrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sGrd->verticalHeader()->setDefaultSectionSize(30);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setMinimumSize(130, 52);
    setStyleSheet(
        renkliDugmeStili(SkinRengi::Iptal, QString(), QStringLiteral("QPushButton#btnKapat")));
    connect(btnKapat, &QPushButton::clicked, this, &TstokAktarimForm::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(pnlUst);
    l->addWidget(sGrd, 1);
    l->addWidget(btnKapat, 0, Qt::AlignRight);
    pencereYerlestir(this, Yerlesim::Ortada, {1200, 760});
}

QWidget* TstokAktarimForm::secimleriKur()
{
    auto* p = new QWidget(this);
    auto* g = new QGridLayout(p);
    auto secim = [&](const QString& ad, int sira) {
        auto* c = new QComboBox(p);
        c->setMinimumWidth(80);
        g->addWidget(new QLabel(ad, p), (sira / 7) * 2, sira % 7);
        g->addWidget(c, (sira / 7) * 2 + 1, sira % 7);
        return c;
    };
    cbStokKoduKolon = secim(QStringLiteral("Stok Kodu"), 0);
    cbStokAdiKolon = secim(QStringLiteral("Stok Adı"), 1);
    cbBarkodKolon = secim(QStringLiteral("Barkod"), 2);
    cbSatisFiyatKolon = secim(QStringLiteral("Satış Fiyatı 1"), 3);
    cbAlisFiyatKolon = secim(QStringLiteral("Alış Fiyatı"), 4);
    cbKdvKolon = secim(QStringLiteral("KDV"), 5);
    cbMiktarKolon = secim(QStringLiteral("Envanter"), 6);
    for (int i = 2; i <= 8; ++i)
        cbBarkodKolonlari << secim(QStringLiteral("Barkod ") + QString::number(i), 5 + i);

    btnDosyaAc = new QPushButton(QStringLiteral("Dosya Aç"), p);
    btnAktar = new QPushButton(QStringLiteral("Aktar"), p);
    btnAktar->setEnabled(false);
    for (QPushButton* b : {btnDosyaAc, btnAktar}) {
        b->setMinimumSize(130, 52);
        b->setAutoDefault(false);
    }
    edtBaslangic = new QLineEdit(QStringLiteral("1"), p);
    edtBaslangic->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), p));
    edtBaslangic->setMaximumWidth(100);
    auto* alt = new QHBoxLayout;
    alt->addWidget(btnDosyaAc);
    alt->addSpacing(20);
    alt->addWidget(new QLabel(QStringLiteral("Başlanacak Satır"), p));
    alt->addWidget(edtBaslangic);
    alt->addStretch();
    alt->addWidget(btnAktar);
    g->addLayout(alt, 4, 0, 1, 7);
    connect(btnDosyaAc, &QPushButton::clicked, this, &TstokAktarimForm::btnDosyaAcClick);
    connect(btnAktar, &QPushButton::clicked, this, &TstokAktarimForm::btnAktarClick);
    return p;
}

void TstokAktarimForm::secimleriDoldur(int sutunSayisi)
{
    QStringList l{QString()};
    for (int i = 1; i <= sutunSayisi; ++i)
        l << QString::number(i);
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->clear();
        if (sutunSayisi > 0)
            c->addItems(l);
    }
}

bool TstokAktarimForm::dosyaOku(const QString& yol)
{
    TabloVerisi t = tabloOku(yol);
    if (!t.tamam()) {
        qWarning("tablo okunamadı: %s: %s", qUtf8Printable(yol), qUtf8Printable(t.hata));
        bilgiMesaji(QStringLiteral("Hata..\n") + t.hata);
        btnAktar->setEnabled(false);
        secimleriDoldur(0);
        return false;
    }
    tablo = std::move(t);
    // The sheet's rows and two empty ones after them.
    sGrd->clear();
    sGrd->setColumnCount(tablo.sutunSayisi);
    sGrd->setRowCount(static_cast<int>(tablo.satirlar.size()) + 2);
    for (int c = 0; c < tablo.sutunSayisi; ++c)
        sGrd->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    for (int r = 0; r < tablo.satirlar.size(); ++r)
        for (int c = 0; c < tablo.sutunSayisi; ++c)
            sGrd->setItem(r, c, new QTableWidgetItem(tablo.satirlar[r][c]));
    // Widths from the first rows only: a sheet of a whole catalogue must open at once.
    sGrd->horizontalHeader()->setResizeContentsPrecision(200);
    sGrd->resizeColumnsToContents();
    for (int c = 0; c < tablo.sutunSayisi; ++c)
        sGrd->setColumnWidth(c, qBound(60, sGrd->columnWidth(c) + 12, 420));
    secimleriDoldur(tablo.sutunSayisi);
    btnAktar->setEnabled(true);
    return true;
}

void TstokAktarimForm::btnDosyaAcClick()
{
    const QString yol =
        dosyaAcDiyalogu(this, QStringLiteral("Dosya Aç"),
                        QStringLiteral("Tablolar (*.xlsx *.xls *.ods *.csv);;Tüm Dosyalar (*)"));
    if (!yol.isEmpty())
        dosyaOku(yol);
}

AktarimSonucu TstokAktarimForm::aktar()
{
    AktarimEslemesi e;
    e.stokKodu = secilenSutun(cbStokKoduKolon);
    e.stokAdi = secilenSutun(cbStokAdiKolon);
    e.barkod = secilenSutun(cbBarkodKolon);
    e.satisFiyati = secilenSutun(cbSatisFiyatKolon);
    e.alisFiyati = secilenSutun(cbAlisFiyatKolon);
    e.kdv = secilenSutun(cbKdvKolon);
    e.envanter = secilenSutun(cbMiktarKolon);
    for (int i = 0; i < 7; ++i)
        e.barkodlar[size_t(i)] = secilenSutun(cbBarkodKolonlari[i]);
    calisiyor = true;
    pnlUst->setEnabled(false);
    btnKapat->setEnabled(false);
    const AktarimSonucu s = StokAktarim::aktar(
        tablo.satirlar, e, qMax(1, edtBaslangic->text().toInt()), [this](int satir, int toplam) {
            setWindowTitle(QStringLiteral(" Stoklar aktarılıyor... ") + QString::number(satir) +
                           QStringLiteral(" / ") + QString::number(toplam));
            if (satir % 50 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    calisiyor = false;
    pnlUst->setEnabled(true);
    btnKapat->setEnabled(true);
    setWindowTitle(baslik);
    return s;
}

void TstokAktarimForm::btnAktarClick()
{
    if (tablo.satirlar.isEmpty())
        return;
    const AktarimSonucu s = aktar();
    if (s.yapildi)
        sonucuGoster(s, this);
}

void TstokAktarimForm::reject()
{
    // Half an import is never left behind by closing the window.
    if (!calisiyor)
        QDialog::reject();
}

void stokAktarimiAc(QWidget* parent)
{
    TstokAktarimForm f(parent);
    f.exec();
}
