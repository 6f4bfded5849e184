#include "accounts/CariIstihbaratFormF.h"

#include "core/dialogCercevesi.h"
#include "core/hata.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

namespace
{
// The machine has no Windows fonts: a sans font and a monospaced one of the same sizes.
QFont yazi(int boyut, bool kalin = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(boyut);
    f.setBold(kalin);
    return f;
}

QLabel* etiket(QWidget* ust, const QRect& r, const QString& metin, const QFont& f,
               const QColor& renk = QColor())
{
    auto* l = new QLabel(metin, ust);
    l->setGeometry(r);
    l->setFont(f);
    if (renk.isValid())
        l->setStyleSheet(QStringLiteral("color: ") + renk.name() + QLatin1Char(';'));
    return l;
}

QGroupBox* grup(QWidget* ust, const QRect& r, const QString& baslik)
{
    auto* g = new QGroupBox(baslik, ust);
    g->setGeometry(r);
    g->setFont(yazi(9, true));
    return g;
}
} // namespace

TCariIstihbaratForm::TCariIstihbaratForm(QWidget* parent) : QDialog(parent) {}

void TCariIstihbaratForm::KontrolOlustur()
{
    setObjectName(QStringLiteral("TCariIstihbaratForm"));
    setWindowTitle(QStringLiteral("Müşteri Kartı"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Wide enough for an open invoice's line with what is left of it.
    setFixedSize(980, 600);
    pencereYerlestir(this, Yerlesim::Ortada);

    pnlHeader = new QWidget(this);
    pnlHeader->setGeometry(0, 0, 980, 68);
    pnlHeader->setAutoFillBackground(true);
    pnlHeader->setStyleSheet(QStringLiteral("background: rgb(110,59,35);"));
    lblNickHarf =
        etiket(pnlHeader, {16, 10, 46, 48}, QStringLiteral("?"), yazi(22, true), Qt::white);
    lblNickHarf->setAlignment(Qt::AlignCenter);
    lblCariAdi = etiket(pnlHeader, {72, 8, 890, 30}, QString(), yazi(16, true), Qt::white);
    lblAltBaslik = etiket(pnlHeader, {72, 40, 300, 18}, QStringLiteral("Müşteri Bilgi Kartı"),
                          yazi(9), QColor(208, 184, 160));

    grpFatura = grup(this, {12, 80, 370, 128}, QStringLiteral("Son Alış Fişi"));
    EtiketSatiriEkle(grpFatura, QStringLiteral("Fatura No :"), lblFaturaNoVal, 100, 22);
    EtiketSatiriEkle(grpFatura, QStringLiteral("Tarih     :"), lblFaturaTarVal, 100, 50);
    EtiketSatiriEkle(grpFatura, QStringLiteral("Tutar     :"), lblFaturaTutVal, 100, 78);
    lblFaturaTutVal->setFont(yazi(13, true));
    lblFaturaTutVal->setStyleSheet(QStringLiteral("color: rgb(0,108,0);"));

    grpTahsilat = grup(this, {12, 216, 370, 100}, QStringLiteral("Son Tahsilat"));
    EtiketSatiriEkle(grpTahsilat, QStringLiteral("Tarih :"), lblTahTarVal, 100, 22);
    EtiketSatiriEkle(grpTahsilat, QStringLiteral("Tutar :"), lblTahTutVal, 100, 52);
    lblTahTutVal->setFont(yazi(13, true));
    lblTahTutVal->setStyleSheet(QStringLiteral("color: rgb(0,108,0);"));

    grpBakiye = grup(this, {12, 324, 370, 88}, QStringLiteral("Güncel Bakiye"));
    lblBakTutVal = etiket(grpBakiye, {12, 20, 250, 40}, QStringLiteral("---"), yazi(20, true));
    lblBakDurum = etiket(grpBakiye, {250, 28, 108, 24}, QString(), yazi(10, true));
    lblBakDurum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grpAcikFat = grup(this, {390, 80, 562, 332}, QStringLiteral("Kapatılmamış Faturalar"));
    rchAcikFat = new QTextEdit(grpAcikFat);
    rchAcikFat->setGeometry(8, 22, 544, 298);
    rchAcikFat->setReadOnly(true);
    rchAcikFat->setLineWrapMode(QTextEdit::NoWrap);
    rchAcikFat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rchAcikFat->setFrameShape(QFrame::Box);
    rchAcikFat->setStyleSheet(QStringLiteral("background: white;"));
    QFont sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    sabit.setFamily(QStringLiteral("DejaVu Sans Mono"));
    sabit.setPointSize(9);
    rchAcikFat->setFont(sabit);

    grpStat = grup(this, {390, 420, 562, 110}, QStringLiteral("İstatistikler"));
    EtiketSatiriEkle(grpStat, QStringLiteral("Toplam Fatura    :"), lblStatFatVal, 165, 22);
    EtiketSatiriEkle(grpStat, QStringLiteral("Toplam Alışveriş :"), lblStatTopVal, 165, 50);
    EtiketSatiriEkle(grpStat, QStringLiteral("Son Alış         :"), lblStatGunVal, 165, 78);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setGeometry(420, 548, 140, 30);
    btnTamam->setFont(yazi(10, true));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

void TCariIstihbaratForm::EtiketSatiriEkle(QGroupBox* g, const QString& baslik, QLabel*& deger,
                                           int sutun, int ust)
{
    etiket(g, {12, ust, sutun, 20}, baslik, yazi(9), QColor(85, 85, 85));
    deger = etiket(g, {sutun + 16, ust - 1, g->width() - sutun - 28, 22}, QStringLiteral("---"),
                   yazi(10, true));
}

void TCariIstihbaratForm::RenkliSatirEkle(QTextEdit* rch, const QString& metin, const QColor& renk,
                                          bool kalin)
{
    QTextCursor c(rch->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(renk.isValid() ? renk : rch->palette().color(QPalette::Text));
    f.setFontWeight(kalin ? QFont::Bold : QFont::Normal);
    if (!rch->document()->isEmpty())
        c.insertBlock();
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (int i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(satirlar[i], f);
    }
}

void TCariIstihbaratForm::BakiyeRenginiAyarla(Para borc)
{
    const QString renk =
        QStringLiteral("color: ") + bakiyeDurumRengi(borc).name() + QLatin1Char(';');
    lblBakTutVal->setStyleSheet(renk);
    lblBakDurum->setStyleSheet(renk);
    lblBakDurum->setText(bakiyeDurumu(borc));
}

void TCariIstihbaratForm::VeriYukle(const QString& CariID)
{
    const std::optional<CariIstihbarati> s = korumali(
        [&] {
            return std::optional(istihbaratOku(CariID.toLongLong(), QDateTime::currentDateTime()));
        },
        std::optional<CariIstihbarati>());
    if (!s)
        return;
    lblFaturaNoVal->setText(s->faturaNo);
    lblFaturaTarVal->setText(s->faturaTarihi);
    lblFaturaTutVal->setText(s->faturaTutari);
    lblStatGunVal->setText(s->sonAlis);
    lblTahTarVal->setText(s->tahsilatTarihi);
    lblTahTutVal->setText(s->tahsilatTutari);
    lblBakTutVal->setText(TutarMetni(s->borc < Para() ? -s->borc : s->borc));
    BakiyeRenginiAyarla(s->borc);
    rchAcikFat->setUpdatesEnabled(false);
    rchAcikFat->clear();
    for (const RenkliSatir& r : s->acikFaturalar)
        RenkliSatirEkle(rchAcikFat, r.metin, r.renk, r.kalin);
    rchAcikFat->moveCursor(QTextCursor::Start);
    rchAcikFat->setUpdatesEnabled(true);
    lblStatFatVal->setText(s->toplamFatura);
    lblStatTopVal->setText(s->toplamAlisveris);
    if (!lblCariAdi->text().isEmpty())
        lblNickHarf->setText(basHarf(lblCariAdi->text()));
}

bool CariIstihbaratGoster(const QString& cariId, const QString& ad, QWidget* parent)
{
    if (cariId.isEmpty() || cariId == QStringLiteral("-99") || cariId == QStringLiteral("0"))
        return false;
    TCariIstihbaratForm f(parent);
    f.KontrolOlustur();
    f.lblCariAdi->setText(ad);
    f.VeriYukle(cariId);
    f.exec();
    return true;
}
