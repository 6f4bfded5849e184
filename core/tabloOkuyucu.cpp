#include "core/tabloOkuyucu.h"

#include "core/ayarDosyasi.h"
#include "core/platform.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <cstring>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace Qt::StringLiterals;

namespace
{
// Far beyond any shop's catalogue; a file claiming more is damaged or hostile.
constexpr int enFazlaSatir = 1'048'576;
constexpr int enFazlaSutun = 16'384;
// The grid is filled out to a rectangle: two cells far apart (A1048576 and XFD1) would ask for
// billions of empty texts, and a few kilobytes of separators for hundreds of megabytes. A million
// products of four columns, or a hundred thousand of forty, still fit.
constexpr qint64 enFazlaHucre = 4'194'304;
// What the xls helper may write: as much as a text file the reader takes.
constexpr qsizetype enFazlaCikti = 256LL * 1024 * 1024;

// Cells placed by position; the grid grows to the last cell that holds something.
class Izgara
{
public:
    bool koy(int satir, int sutun, const QString& metin)
    {
        if (satir < 0 || sutun < 0 || satir >= enFazlaSatir || sutun >= enFazlaSutun)
            return false;
        if (metin.isEmpty())
            return true;
        const qint64 satirSayisi = qMax<qint64>(satirlar.size(), satir + 1);
        if (satirSayisi * qMax(sutunSayisi, sutun + 1) > enFazlaHucre)
            return false;
        if (satir >= satirlar.size())
            satirlar.resize(satir + 1);
        QStringList& s = satirlar[satir];
        if (s.size() <= sutun)
            s.resize(sutun + 1);
        s[sutun] = metin;
        sutunSayisi = qMax(sutunSayisi, sutun + 1);
        return true;
    }
    TabloVerisi bitir()
    {
        TabloVerisi t;
        t.sutunSayisi = sutunSayisi;
        // Filled out in one step per row: a wide sheet has millions of empty cells.
        for (QStringList& s : satirlar)
            s.resize(sutunSayisi);
        t.satirlar = std::move(satirlar);
        return t;
    }

private:
    QList<QStringList> satirlar;
    int sutunSayisi = 0;
};

TabloVerisi hata(const QString& metin)
{
    TabloVerisi t;
    t.hata = metin;
    return t;
}

QString sayiMetni(double d)
{
    if (!std::isfinite(d))
        return QString();
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(d, 'f', 0);
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(d, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Spreadsheet day numbers count from 30 December 1899; the fraction is the time of day.
QString tarihMetni(double seri)
{
    if (!std::isfinite(seri) || seri < 0 || seri > 2958465)
        return sayiMetni(seri);
    const qint64 gun = static_cast<qint64>(std::floor(seri));
    const int saniye = static_cast<int>(std::lround((seri - static_cast<double>(gun)) * 86400.0));
    const QDate tarih = QDate(1899, 12, 30).addDays(gun);
    if (saniye == 0)
        return tarih.toString(QStringLiteral("dd.MM.yyyy"));
    const QTime saat = QTime(0, 0).addSecs(qMin(saniye, 86399));
    if (gun == 0)
        return saat.toString(QStringLiteral("HH:mm:ss"));
    return tarih.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
           saat.toString(QStringLiteral("HH:mm:ss"));
}

// "B12" → row 11, column 1; false when it is not a cell reference.
bool hucreKonumu(QStringView ref, int& satir, int& sutun)
{
    int i = 0;
    qint64 s = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        s = s * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (s > enFazlaSutun)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool tamam = false;
    const int r = ref.mid(i).toInt(&tamam);
    if (!tamam || r < 1)
        return false;
    satir = r - 1;
    sutun = static_cast<int>(s - 1);
    return true;
}

// ---------- zip containers (xlsx, ods) ----------

bool zipDosyasi(QuaZip& zip, const QString& ad, QByteArray& veri)
{
    if (!zip.setCurrentFile(ad, QuaZip::csInsensitive))
        return false;
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Refuse absurd sizes before reading: a zip bomb must not take the till's memory.
    if (f.usize() > 512LL * 1024 * 1024)
        return false;
    veri = f.readAll();
    f.close();
    return f.getZipError() == UNZ_OK;
}

// Text of the current element with its children (rich text runs); skips phonetic runs.
QString icMetin(QXmlStreamReader& x)
{
    QString s;
    int derinlik = 1;
    while (derinlik > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"rPh") {
                x.skipCurrentElement();
                continue;
            }
            ++derinlik;
        } else if (x.isEndElement())
            --derinlik;
        else if (x.isCharacters())
            s += x.text();
    }
    return s;
}

QStringList paylasilanMetinler(const QByteArray& veri)
{
    QStringList l;
    QXmlStreamReader x(veri);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si")
            l << icMetin(x);
    }
    return l;
}

bool tarihBicimiMi(int id, const QString& kod)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    if (kod.isEmpty())
        return false;
    QString k = kod;
    k.remove(QRegularExpression(QStringLiteral(R"("[^"]*"|\[[^\]]*\]|\\.)")));
    return k.contains(QRegularExpression(QStringLiteral("[dDyYhHsS]"))) ||
           (k.contains(QLatin1Char('m')) && !k.contains(QLatin1Char('0')) &&
            !k.contains(QLatin1Char('#')));
}

// Which cell styles show dates.
QList<bool> tarihStilleri(const QByteArray& veri)
{
    QHash<int, QString> kodlar;
    QList<bool> stiller;
    QXmlStreamReader x(veri);
    bool hucreStilleri = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                kodlar.insert(x.attributes().value("numFmtId"_L1).toInt(),
                              x.attributes().value("formatCode"_L1).toString());
            else if (x.name() == u"cellXfs")
                hucreStilleri = true;
            else if (hucreStilleri && x.name() == u"xf") {
                const int id = x.attributes().value("numFmtId"_L1).toInt();
                stiller << tarihBicimiMi(id, kodlar.value(id));
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs")
            hucreStilleri = false;
    }
    return stiller;
}

// The first sheet's part name, through the workbook and its relationships.
QString ilkSayfa(QuaZip& zip)
{
    QByteArray kitap, iliskiler;
    if (!zipDosyasi(zip, QStringLiteral("xl/workbook.xml"), kitap))
        return QString();
    QString rid;
    QXmlStreamReader x(kitap);
    while (!x.atEnd() && rid.isEmpty()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"sheet")
            for (const QXmlStreamAttribute& a : x.attributes())
                if (a.name() == u"id")
                    rid = a.value().toString();
    }
    if (rid.isEmpty() || !zipDosyasi(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), iliskiler))
        return QString();
    QXmlStreamReader r(iliskiler);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"Relationship" &&
            r.attributes().value("Id"_L1) == rid) {
            QString hedef = r.attributes().value("Target"_L1).toString();
            if (hedef.startsWith(QLatin1Char('/')))
                return hedef.mid(1);
            return QStringLiteral("xl/") + hedef;
        }
    }
    return QString();
}

QString xlsxHucresi(QXmlStreamReader& x, const QString& tur, bool tarih, const QStringList& ortak)
{
    QString deger, satirIci;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == u"c")
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == u"v")
            deger = x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (x.name() == u"is")
            satirIci = icMetin(x);
    }
    if (tur == u"inlineStr")
        return satirIci;
    if (tur == u"s") {
        bool tamam = false;
        const int i = deger.toInt(&tamam);
        return tamam && i >= 0 && i < ortak.size() ? ortak.at(i) : QString();
    }
    if (tur == u"str" || tur == u"e")
        return deger;
    if (tur == u"b")
        return deger == u"1" ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
    bool tamam = false;
    const double d = deger.toDouble(&tamam);
    if (!tamam)
        return deger;
    return tarih ? tarihMetni(d) : sayiMetni(d);
}

TabloVerisi xlsxOku(QuaZip& zip)
{
    const QString sayfa = ilkSayfa(zip);
    QByteArray veri, ortakVeri, stilVeri;
    if (sayfa.isEmpty() || !zipDosyasi(zip, sayfa, veri))
        return hata(QStringLiteral("Çalışma sayfası bulunamadı"));
    QStringList ortak;
    if (zipDosyasi(zip, QStringLiteral("xl/sharedStrings.xml"), ortakVeri))
        ortak = paylasilanMetinler(ortakVeri);
    QList<bool> tarihler;
    if (zipDosyasi(zip, QStringLiteral("xl/styles.xml"), stilVeri))
        tarihler = tarihStilleri(stilVeri);

    Izgara izgara;
    QXmlStreamReader x(veri);
    int satir = -1, sutun = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            bool tamam = false;
            const int r = x.attributes().value("r"_L1).toInt(&tamam);
            satir = tamam ? r - 1 : satir + 1;
            sutun = -1;
        } else if (x.name() == u"c") {
            const QXmlStreamAttributes a = x.attributes();
            int r = satir, c = sutun + 1;
            if (a.hasAttribute("r"_L1) && !hucreKonumu(a.value("r"_L1), r, c))
                return hata(QStringLiteral("Hücre adresi okunamadı"));
            const int stil = a.value("s"_L1).toInt();
            const QString metin =
                xlsxHucresi(x, a.value("t"_L1).toString(), tarihler.value(stil, false), ortak);
            if (!izgara.koy(r, c, metin))
                return hata(QStringLiteral("Tablo çok büyük"));
            satir = r;
            sutun = c;
        }
    }
    if (x.hasError())
        return hata(x.errorString());
    return izgara.bitir();
}

QString odsMetni(QXmlStreamReader& x)
{
    // text:p paragraphs joined by line breaks; text:s is a run of spaces, text:tab a tab.
    QString s;
    int derinlik = 1, paragraf = 0;
    while (derinlik > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++derinlik;
            if (x.name() == u"p" && paragraf++ > 0)
                s += QLatin1Char('\n');
            else if (x.name() == u"s")
                s += QString(qBound(1, x.attributes().value("c"_L1).toInt(), 1000), u' ');
            else if (x.name() == u"tab")
                s += QLatin1Char('\t');
            else if (x.name() == u"line-break")
                s += QLatin1Char('\n');
            else if (x.name() == u"annotation") {
                x.skipCurrentElement();
                --derinlik;
            }
        } else if (x.isEndElement())
            --derinlik;
        else if (x.isCharacters())
            s += x.text();
    }
    return s;
}

QString odsHucresi(QXmlStreamReader& x)
{
    const QXmlStreamAttributes a = x.attributes();
    const QStringView tur = a.value("office:value-type"_L1);
    const QString metin = odsMetni(x);
    if (tur == u"float" || tur == u"percentage" || tur == u"currency") {
        bool tamam = false;
        const double d = a.value("office:value"_L1).toDouble(&tamam);
        return tamam ? sayiMetni(d) : metin;
    }
    if (tur == u"date") {
        const QString v = a.value("office:date-value"_L1).toString();
        const QDateTime t = QDateTime::fromString(v, Qt::ISODate);
        if (t.isValid() && v.contains(QLatin1Char('T')) && t.time() != QTime(0, 0))
            return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const QDate d = QDate::fromString(v.left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : metin;
    }
    if (tur == u"boolean")
        return a.value("office:boolean-value"_L1) == u"true" ? QStringLiteral("DOĞRU")
                                                             : QStringLiteral("YANLIŞ");
    return metin;
}

TabloVerisi odsOku(QuaZip& zip)
{
    QByteArray veri;
    if (!zipDosyasi(zip, QStringLiteral("content.xml"), veri))
        return hata(QStringLiteral("content.xml bulunamadı"));
    Izgara izgara;
    QXmlStreamReader x(veri);
    int satir = 0, tablo = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.qualifiedName() == u"table:table" && ++tablo == 1)
            break;
        if (!x.isStartElement() || x.qualifiedName() != u"table:table-row")
            continue;
        const int satirTekrar =
            qBound(1, x.attributes().value("table:number-rows-repeated"_L1).toInt(), enFazlaSatir);
        QStringList hucreler;
        QList<int> tekrarlar;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && x.qualifiedName() == u"table:table-row")
                break;
            if (!x.isStartElement())
                continue;
            const QStringView ad = x.qualifiedName();
            if (ad != u"table:table-cell" && ad != u"table:covered-table-cell")
                continue;
            tekrarlar << qBound(1, x.attributes().value("table:number-columns-repeated"_L1).toInt(),
                                enFazlaSutun);
            hucreler << odsHucresi(x);
        }
        // Empty rows and cells are only counted: a trailing run of a million of them costs
        // nothing, and only rows with content are laid out.
        bool bos = true;
        for (const QString& h : hucreler)
            bos = bos && h.isEmpty();
        if (!bos) {
            if (satir + satirTekrar > enFazlaSatir)
                return hata(QStringLiteral("Tablo çok büyük"));
            for (int t = 0; t < satirTekrar; ++t) {
                int sutun = 0;
                for (int i = 0; i < hucreler.size(); ++i) {
                    const int n = hucreler[i].isEmpty() ? 0 : tekrarlar[i];
                    for (int k = 0; k < n; ++k)
                        if (!izgara.koy(satir + t, sutun + k, hucreler[i]))
                            return hata(QStringLiteral("Tablo çok büyük"));
                    sutun += tekrarlar[i];
                    if (sutun >= enFazlaSutun)
                        break;
                }
            }
        }
        satir += satirTekrar;
        if (satir >= enFazlaSatir)
            break;
    }
    if (x.hasError())
        return hata(x.errorString());
    return izgara.bitir();
}

// FreeXL gives dates as ISO text: "2024-03-05", "2024-03-05 10:30:00", "10:30:00".
QString xlsTarihi(const QString& iso)
{
    const QDateTime t = QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QDate d = QDate::fromString(iso, QStringLiteral("yyyy-MM-dd"));
    return t.isValid()   ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
           : d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy"))
                         : iso;
}

// What the helper wrote, read from the front; every read checks what is left first.
class XlsCiktisi
{
public:
    explicit XlsCiktisi(const QByteArray& veri) : v(veri) {}
    bool bayt(quint8& b) { return sayi(b, 1); }
    template <typename T> bool sayi(T& d, int boy)
    {
        if (v.size() - i < boy)
            return false;
        quint64 x = 0;
        for (int k = 0; k < boy; ++k)
            x |= quint64(quint8(v[i + k])) << (8 * k);
        i += boy;
        d = static_cast<T>(x);
        return true;
    }
    bool metin(QString& s)
    {
        quint32 n = 0;
        // A cell holds at most 32,767 characters, four bytes each in UTF-8.
        if (!sayi(n, 4) || n > 131'072 || v.size() - i < qsizetype(n))
            return false;
        s = QString::fromUtf8(v.constData() + i, qsizetype(n));
        i += n;
        return true;
    }
    bool bitti() const { return i == v.size(); }
    void atla(qsizetype n) { i = qMin(i + n, v.size()); }

private:
    const QByteArray& v;
    qsizetype i = 0;
};

const QString xlsBozuk = QStringLiteral("xls dosyası okunamadı: dosya bozuk");

QChar ayiriciBul(const QString& metin)
{
    int sayi[3] = {0, 0, 0};
    const QChar adaylar[3] = {u';', u',', u'\t'};
    bool tirnakta = false;
    for (const QChar c : metin) {
        if (c == u'"')
            tirnakta = !tirnakta;
        else if (!tirnakta && (c == u'\n' || c == u'\r'))
            break;
        else if (!tirnakta)
            for (int i = 0; i < 3; ++i)
                sayi[i] += c == adaylar[i];
    }
    int en = 0;
    for (int i = 1; i < 3; ++i)
        if (sayi[i] > sayi[en])
            en = i;
    return adaylar[en];
}
} // namespace

TabloVerisi csvOku(const QByteArray& veri)
{
    QByteArray b = veri;
    while (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    const QString metin = ansiVeyaUtf8Coz(b);
    const QChar ayirici = ayiriciBul(metin);
    Izgara izgara;
    int satir = 0, sutun = 0;
    QString alan;
    bool tirnakta = false, alanVar = false;
    auto alanBitir = [&] {
        const bool tamam = izgara.koy(satir, sutun, alan);
        alan.clear();
        ++sutun;
        alanVar = false;
        return tamam;
    };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (tirnakta) {
            if (c == u'"') {
                if (i + 1 < metin.size() && metin.at(i + 1) == u'"') {
                    alan += c;
                    ++i;
                } else
                    tirnakta = false;
            } else if (c != u'\r' || i + 1 >= metin.size() || metin.at(i + 1) != u'\n')
                alan += c; // a line break inside quotes is kept as one "\n"
        } else if (c == u'"' && alan.isEmpty())
            tirnakta = alanVar = true;
        else if (c == ayirici) {
            if (!alanBitir())
                return hata(QStringLiteral("Tablo çok büyük"));
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < metin.size() && metin.at(i + 1) == u'\n')
                ++i;
            if (!alanBitir())
                return hata(QStringLiteral("Tablo çok büyük"));
            ++satir;
            sutun = 0;
        } else {
            alan += c;
            alanVar = true;
        }
    }
    if ((alanVar || !alan.isEmpty() || sutun > 0) && !alanBitir())
        return hata(QStringLiteral("Tablo çok büyük"));
    return izgara.bitir();
}

TabloVerisi XlsOkuyucu::ciktiCoz(const QByteArray& cikti)
{
    XlsCiktisi c(cikti);
    if (!cikti.startsWith("TXLS\x01"))
        return hata(xlsBozuk);
    c.atla(5);
    Izgara izgara;
    quint32 hucreler = 0;
    for (;;) {
        quint8 etiket = 0;
        if (!c.bayt(etiket))
            return hata(xlsBozuk); // cut short: the helper did not finish
        if (etiket == 'E') {
            quint32 sayilan = 0;
            if (!c.sayi(sayilan, 4) || sayilan != hucreler || !c.bitti())
                return hata(xlsBozuk);
            return izgara.bitir();
        }
        quint32 satir = 0;
        quint16 sutun = 0;
        quint8 tur = 0;
        if (etiket != 'C' || !c.sayi(satir, 4) || !c.sayi(sutun, 2) || !c.bayt(tur))
            return hata(xlsBozuk);
        QString metin;
        if (tur == 'i') {
            qint64 d = 0;
            if (!c.sayi(d, 8))
                return hata(xlsBozuk);
            metin = QString::number(d);
        } else if (tur == 'd') {
            quint64 b = 0;
            if (!c.sayi(b, 8))
                return hata(xlsBozuk);
            double d = 0;
            std::memcpy(&d, &b, sizeof d);
            metin = sayiMetni(d);
        } else if (tur == 't' || tur == 'z') {
            if (!c.metin(metin))
                return hata(xlsBozuk);
            if (tur == 'z')
                metin = xlsTarihi(metin);
        } else
            return hata(xlsBozuk);
        ++hucreler;
        if (satir >= quint32(enFazlaSatir) || !izgara.koy(int(satir), sutun, metin))
            return hata(QStringLiteral("Tablo çok büyük"));
    }
}

QString XlsOkuyucu::programYolu()
{
    // Beside the executable (the program, a test), else in the installation folder.
    for (const QString& klasor : {QCoreApplication::applicationDirPath(), kurulumKlasoru()}) {
        const QFileInfo f(QDir(klasor).filePath(programAdi));
        if (!klasor.isEmpty() && f.isFile() && f.isExecutable())
            return f.absoluteFilePath();
    }
    return QString();
}

TabloVerisi XlsOkuyucu::oku(const QString& yol, const QString& program, int zamanAsimiMs)
{
    if (program.isEmpty())
        return hata(QStringLiteral("xls okuyucu (") + programAdi +
                    QStringLiteral(") bulunamadı! Lütfen teknik destek ile iletişime geçin."));
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, {yol});
    if (!p.waitForStarted(10'000))
        return hata(QStringLiteral("xls okuyucu başlatılamadı: ") + p.errorString());
    // Read while it runs, so that a full pipe never stops it, and stop it when it takes too
    // long or writes more than any sheet the reader would take.
    QElapsedTimer sure;
    sure.start();
    QByteArray cikti;
    QString sorun;
    while (sorun.isEmpty()) {
        const qint64 kalan = zamanAsimiMs - sure.elapsed();
        if (p.state() == QProcess::NotRunning)
            break;
        if (kalan <= 0)
            sorun = QStringLiteral("xls dosyası okunamadı: okuma ") +
                    QString::number((zamanAsimiMs + 999) / 1000) +
                    QStringLiteral(" saniyede bitmedi");
        else {
            p.waitForReadyRead(int(qMin<qint64>(kalan, 200)));
            cikti += p.readAllStandardOutput();
            if (cikti.size() > enFazlaCikti)
                sorun = QStringLiteral("Tablo çok büyük");
        }
    }
    if (!sorun.isEmpty()) {
        p.kill();
        p.waitForFinished(5'000);
        return hata(sorun);
    }
    cikti += p.readAllStandardOutput();
    if (cikti.size() > enFazlaCikti)
        return hata(QStringLiteral("Tablo çok büyük"));
    if (p.exitStatus() != QProcess::NormalExit)
        return hata(xlsBozuk);
    switch (p.exitCode()) {
    case 0:
        return ciktiCoz(cikti);
    case 2:
        return hata(QStringLiteral("xls dosyası açılamadı"));
    case 3:
        return hata(QStringLiteral("xls çalışma sayfası okunamadı"));
    default:
        return hata(xlsBozuk);
    }
}

TabloVerisi tabloOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return hata(f.errorString());
    const QByteArray bas = f.peek(8);
    if (bas.startsWith("PK\x03\x04")) {
        f.close();
        QuaZip zip(yol);
        if (!zip.open(QuaZip::mdUnzip))
            return hata(QStringLiteral("Dosya açılamadı"));
        if (zip.setCurrentFile(QStringLiteral("xl/workbook.xml"), QuaZip::csInsensitive))
            return xlsxOku(zip);
        if (zip.setCurrentFile(QStringLiteral("content.xml"), QuaZip::csInsensitive))
            return odsOku(zip);
        return hata(QStringLiteral("Tanınmayan tablo dosyası"));
    }
    if (bas.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        f.close();
        return XlsOkuyucu::oku(yol, XlsOkuyucu::programYolu());
    }
    // A text file; a spreadsheet of a shop is never this large.
    if (f.size() > 256LL * 1024 * 1024)
        return hata(QStringLiteral("Dosya çok büyük"));
    return csvOku(f.readAll());
}
