#include "core/gridModeli.h"

#include "core/bicim.h"
#include "core/sayfaliModel.h"

#include <QDateTime>
#include <array>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace
{

bool sayisal(GridBicim b)
{
    return b == GridBicim::Tamsayi || b == GridBicim::Sayi || b == GridBicim::Para ||
           b == GridBicim::ParaTL || b == GridBicim::Bakiye;
}

bool tarihli(GridBicim b)
{
    return b == GridBicim::Tarih || b == GridBicim::TarihSaat || b == GridBicim::TarihSaatSaniye;
}

// Splits "<=2,5" into the operator and the rest; no operator gives "".
QString isleciAyir(const QString& metin, QString* kalan)
{
    static const char* isleçler[] = {">=", "<=", "<>", ">", "<", "="};
    const QString m = metin.trimmed();
    for (const char* i : isleçler) {
        const QString is = QString::fromLatin1(i);
        if (m.startsWith(is)) {
            *kalan = m.mid(is.size()).trimmed();
            return is;
        }
    }
    *kalan = m;
    return {};
}

template <typename T> bool karsilastir(const QString& isle, const T& a, const T& b)
{
    if (isle == QLatin1String(">="))
        return a >= b;
    if (isle == QLatin1String("<="))
        return a <= b;
    if (isle == QLatin1String("<>"))
        return a != b;
    if (isle == QLatin1String(">"))
        return a > b;
    if (isle == QLatin1String("<"))
        return a < b;
    return a == b;
}

// Reads the characters of a text one by one, in UTF-16 or UTF-8.
struct Utf16Okur {
    const char16_t* p;
    const char16_t* son;
    bool bitti() const { return p == son; }
    char32_t al()
    {
        const char16_t c = *p++;
        if (QChar::isHighSurrogate(c) && p != son && QChar::isLowSurrogate(*p))
            return QChar::surrogateToUcs4(c, *p++);
        return c;
    }
};

struct Utf8Okur {
    const unsigned char* p;
    const unsigned char* son;
    bool bitti() const { return p == son; }
    char32_t al()
    {
        const unsigned char c = *p++;
        if (c < 0x80)
            return c;
        int ek = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t k = ek == 3 ? c & 0x07 : ek == 2 ? c & 0x0F : c & 0x1F;
        if (ek == 0)
            return 0xFFFD;
        for (; ek > 0 && p != son && (*p & 0xC0) == 0x80; --ek)
            k = (k << 6) | (*p++ & 0x3F);
        return ek == 0 ? k : 0xFFFD;
    }
};

// The primary weights: what is not a letter or a digit by its code (ASCII) or all alike
// (other symbols), the digits as numbers below the letters, the Turkish alphabet, then the
// letters of other scripts.
constexpr quint32 rakamAgirligi = 900;
constexpr quint32 simgeAgirligi = 800;

quint32 harfAgirligi(char32_t kucuk)
{
    static const char32_t alfabe[] = U"abcçdefgğhıijklmnoöpqrsştuüvwxyz";
    for (quint32 i = 0; alfabe[i]; ++i)
        if (alfabe[i] == kucuk)
            return 1000 + i;
    return 0;
}

quint32 agirlikHesapla(char32_t c)
{
    if (c == 'I')
        return harfAgirligi(U'ı');
    if (c == 0x130) // İ
        return harfAgirligi(U'i');
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z')
            return harfAgirligi(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z')
            return harfAgirligi(c);
        return c;
    }
    if (c == 0xA0)
        return ' ';
    if (!QChar::isLetter(c))
        return simgeAgirligi;
    const char32_t kucuk = QChar::toLower(c);
    if (const quint32 a = harfAgirligi(kucuk))
        return a;
    // An accented letter (â, î, é) weighs as its plain letter; the accent only breaks ties.
    const QString ayrik = QChar::decomposition(kucuk);
    if (!ayrik.isEmpty() && ayrik.at(0).unicode() < 0x80)
        if (const quint32 a = harfAgirligi(ayrik.at(0).toLower().unicode()))
            return a;
    return 0x10000 + kucuk;
}

quint32 agirlik(char32_t c)
{
    static const auto tablo = [] {
        std::array<quint32, 0x250> t{};
        for (char32_t i = 0; i < t.size(); ++i)
            t[i] = agirlikHesapla(i);
        return t;
    }();
    return c < tablo.size() ? tablo[c] : agirlikHesapla(c);
}

bool rakam(char32_t c)
{
    return c >= '0' && c <= '9';
}

// One step of the order: a letter or sign by its weight, a run of digits by its value.
template <class Okur> struct Oge {
    quint32 agirlik = 0;
    Okur rakamlar{}; // the digits of a run, its leading zeros skipped
    int basamak = 0;
};

template <class Okur> bool ogeOku(Okur& o, Oge<Okur>& g)
{
    if (o.bitti())
        return false;
    Okur bas = o;
    const char32_t c = o.al();
    if (!rakam(c)) {
        g.agirlik = agirlik(c);
        return true;
    }
    g.agirlik = rakamAgirligi;
    // Leading zeros carry no value.
    Okur anlamli = bas;
    bool sifir = c == '0';
    int basamak = sifir ? 0 : 1;
    for (Okur ileri = o; !ileri.bitti();) {
        Okur once = ileri;
        const char32_t d = ileri.al();
        if (!rakam(d))
            break;
        o = ileri;
        if (sifir && d != '0') {
            sifir = false;
            anlamli = once;
        }
        basamak += sifir ? 0 : 1;
    }
    g.rakamlar = sifir ? o : anlamli;
    g.basamak = basamak;
    return true;
}

template <class Okur> int birincilKarsilastir(Okur a, Okur b)
{
    Oge<Okur> x, y;
    for (;;) {
        const bool varA = ogeOku(a, x), varB = ogeOku(b, y);
        if (!varA || !varB)
            return varA ? 1 : varB ? -1 : 0;
        if (x.agirlik != y.agirlik)
            return x.agirlik < y.agirlik ? -1 : 1;
        if (x.agirlik != rakamAgirligi)
            continue;
        if (x.basamak != y.basamak)
            return x.basamak < y.basamak ? -1 : 1;
        for (int i = 0; i < x.basamak; ++i) {
            const char32_t d1 = x.rakamlar.al(), d2 = y.rakamlar.al();
            if (d1 != d2)
                return d1 < d2 ? -1 : 1;
        }
    }
}

} // namespace

int trKarsilastir(QStringView a, QStringView b)
{
    const auto* pa = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* pb = reinterpret_cast<const char16_t*>(b.utf16());
    if (const int k =
            birincilKarsilastir(Utf16Okur{pa, pa + a.size()}, Utf16Okur{pb, pb + b.size()}))
        return k;
    return a.compare(b);
}

int trKarsilastirUtf8(const char* a, int na, const char* b, int nb)
{
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    if (const int k = birincilKarsilastir(Utf8Okur{pa, pa + na}, Utf8Okur{pb, pb + nb}))
        return k;
    const int n = std::memcmp(a, b, size_t(qMin(na, nb)));
    if (n != 0)
        return n < 0 ? -1 : 1;
    return na < nb ? -1 : na > nb ? 1 : 0;
}

void trSiralamaTanimla(sqlite3* vt)
{
    if (!vt)
        return;
    sqlite3_create_collation(vt, "trsira", SQLITE_UTF8, nullptr,
                             [](void*, int n1, const void* a, int n2, const void* b) {
                                 return trKarsilastirUtf8(static_cast<const char*>(a), n1,
                                                          static_cast<const char*>(b), n2);
                             });
}

bool gridSayisal(GridBicim bicim)
{
    return sayisal(bicim);
}

QString gridMetni(const QVariant& deger, GridBicim bicim)
{
    if (deger.isNull() || !deger.isValid())
        return {};
    switch (bicim) {
    case GridBicim::Metin:
        return deger.toString();
    case GridBicim::Tamsayi:
        return trLocale().toString(deger.toLongLong());
    case GridBicim::Sayi:
        return sayiBicim(deger.toDouble());
    case GridBicim::Para:
        return paraBicim(deger.toDouble());
    case GridBicim::ParaTL:
        return paraTLBicim(deger.toDouble());
    case GridBicim::Bakiye:
        return bakiyeBicim(deger.toDouble());
    case GridBicim::Tarih:
    case GridBicim::TarihSaat:
    case GridBicim::TarihSaatSaniye: {
        const QDateTime z =
            deger.userType() == QMetaType::QDateTime ? deger.toDateTime() : tarihOku(deger);
        if (!z.isValid())
            return deger.toString();
        if (bicim == GridBicim::TarihSaatSaniye)
            return z.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        return bicim == GridBicim::Tarih ? z.toString(QStringLiteral("dd.MM.yyyy"))
                                         : tarihGoster(z);
    }
    case GridBicim::Onay:
        return deger.toInt() == 1 ? QStringLiteral("✓") : QString();
    }
    return deger.toString();
}

bool GridFiltre::kosulUyar(const GridKosul& k, const QVariant& deger)
{
    if (k.metin.trimmed().isEmpty())
        return true;
    if (k.bicim == GridBicim::Onay) {
        const QString m = trKucukHarf(k.metin.trimmed());
        const bool isaretli = deger.toInt() == 1;
        const bool istenen =
            m == QLatin1String("1") || m == QStringLiteral("evet") || m == QStringLiteral("✓");
        return isaretli == istenen;
    }
    if (sayisal(k.bicim)) {
        QString kalan;
        const QString isle = isleciAyir(k.metin, &kalan);
        bool tamam = false;
        const double hedef = sayiOku(kalan, &tamam);
        if (tamam) {
            if (deger.isNull())
                return false;
            // Compare at cent precision so that "=0,1" finds 0.1 stored as a double.
            const qint64 a = std::llround(deger.toDouble() * 1000.0);
            const qint64 b = std::llround(hedef * 1000.0);
            return karsilastir(isle, a, b);
        }
    }
    if (tarihli(k.bicim)) {
        QString kalan;
        const QString isle = isleciAyir(k.metin, &kalan);
        const QDate hedef = QDate::fromString(kalan, QStringLiteral("dd.MM.yyyy"));
        if (!isle.isEmpty() && hedef.isValid()) {
            const QDateTime z = tarihOku(deger);
            return z.isValid() && karsilastir(isle, z.date(), hedef);
        }
        return gridMetni(deger, k.bicim).startsWith(k.metin.trimmed());
    }
    return trKucukHarf(gridMetni(deger, k.bicim)).contains(trKucukHarf(k.metin.trimmed()));
}

bool GridFiltre::uyar(const std::function<QVariant(const QString&)>& deger) const
{
    for (const GridKosul& k : kosullar)
        if (!kosulUyar(k, deger(k.alan)))
            return false;
    return true;
}

QString GridFiltre::metin() const
{
    QStringList parcalar;
    for (const GridKosul& k : kosullar) {
        const QString alan = QLatin1Char('[') + k.alan + QLatin1Char(']');
        QString kalan;
        const QString isle = isleciAyir(k.metin, &kalan);
        if (k.bicim == GridBicim::Metin)
            parcalar << alan + QStringLiteral(" içerir '") + k.metin.trimmed() + QLatin1Char('\'');
        else if (k.bicim == GridBicim::Onay)
            parcalar << alan + QStringLiteral(" = ") + k.metin.trimmed();
        else if (isle.isEmpty() && tarihli(k.bicim))
            parcalar << alan + QStringLiteral(" başlar '") + kalan + QLatin1Char('\'');
        else
            parcalar << alan + QLatin1Char(' ') + (isle.isEmpty() ? QStringLiteral("=") : isle) +
                            QLatin1Char(' ') + kalan;
    }
    return parcalar.join(QStringLiteral(" VE "));
}

GridModeli::GridModeli(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::EditRole);
    // Other rows: what was on show is not known until the view says it again.
    auto unut = [this] { gorunenIlk = gorunenSon = -1; };
    connect(this, &QAbstractItemModel::modelReset, this, unut);
    connect(this, &QAbstractItemModel::layoutChanged, this, unut);
}

void GridModeli::setGorunenSatirlar(int ilk, int son)
{
    gorunumVar = true;
    gorunenIlk = ilk;
    gorunenSon = son;
}

bool GridModeli::sonaYakin() const
{
    if (!gorunumVar)
        return true;
    const int ekran = qMax(1, gorunenSon - gorunenIlk + 1);
    return gorunenSon + ekran >= rowCount();
}

bool GridModeli::canFetchMore(const QModelIndex& ust) const
{
    if (!ust.isValid() && !sonaYakin())
        return false;
    return QSortFilterProxyModel::canFetchMore(ust);
}

void GridModeli::fetchMore(const QModelIndex& ust)
{
    if (!ust.isValid() && !sonaYakin())
        return;
    QSortFilterProxyModel::fetchMore(ust);
}

void GridModeli::setSutunlar(const QList<GridSutun>& sutunlar)
{
    beginResetModel();
    sutunlar_ = sutunlar;
    endResetModel();
    invalidate();
    toplamlariBildir();
}

void GridModeli::setSourceModel(QAbstractItemModel* kaynak)
{
    if (sayfali_)
        disconnect(sayfali_, nullptr, this, nullptr);
    sayfali_ = qobject_cast<SayfaliModel*>(kaynak);
    QSortFilterProxyModel::setSourceModel(kaynak);
    if (sayfali_) {
        connect(sayfali_, &SayfaliModel::ozetDegisti, this, &GridModeli::ozetDegisti);
        toplamlariBildir();
        if (!kosullar_.isEmpty() || !genelArama.isEmpty())
            filtreyiUygula();
    }
}

void GridModeli::toplamlariBildir()
{
    if (!sayfali_)
        return;
    QStringList alanlar;
    for (const GridSutun& s : sutunlar_)
        if (s.toplam == GridToplam::Topla)
            alanlar << s.alan;
    sayfali_->setToplamAlanlari(alanlar);
}

void GridModeli::filtreyiUygula()
{
    if (!sayfali_) {
        // One layout change instead of a signal for every run of rows that came or went:
        // clearing a filter over 14,000 rows took 18 ms that way and takes under 1 ms so. The
        // current row keeps its place while it is shown.
        invalidate();
        return;
    }
    QList<GridKosul> arama;
    if (!genelArama.isEmpty())
        for (int c = 0; c < sourceModel()->columnCount(); ++c)
            if (filterAcceptsColumn(c, {})) {
                const GridSutun* b = kaynakBilgisi(c);
                arama << GridKosul{sourceModel()->headerData(c, Qt::Horizontal).toString(),
                                   b ? b->bicim : GridBicim::Metin, QString()};
            }
    sayfali_->setFiltre(kosullar_, genelArama, arama);
}

void GridModeli::sort(int sutun, Qt::SortOrder sira)
{
    if (!sayfali_) {
        QSortFilterProxyModel::sort(sutun, sira);
        return;
    }
    sayfali_->sort(sutun < 0 ? -1 : kaynakSutunNo(sutun), sira);
}

qint64 GridModeli::satirSayisi() const
{
    return sayfali_ ? sayfali_->satirSayisi() : rowCount();
}

int GridModeli::kaynakSutunu(const QString& alan) const
{
    const QAbstractItemModel* k = sourceModel();
    if (!k)
        return -1;
    for (int c = 0; c < k->columnCount(); ++c)
        if (k->headerData(c, Qt::Horizontal, Qt::DisplayRole)
                .toString()
                .compare(alan, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

const GridSutun* GridModeli::kaynakBilgisi(int kaynakSutun) const
{
    const QAbstractItemModel* k = sourceModel();
    if (!k || kaynakSutun < 0)
        return nullptr;
    const QString ad = k->headerData(kaynakSutun, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const GridSutun& s : sutunlar_)
        if (s.alan.compare(ad, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

int GridModeli::sutunNo(const QString& alan) const
{
    const int k = kaynakSutunu(alan);
    if (k < 0 || !filterAcceptsColumn(k, {}))
        return -1;
    int n = 0;
    for (int c = 0; c < k; ++c)
        n += filterAcceptsColumn(c, {}) ? 1 : 0;
    return n;
}

int GridModeli::kaynakSutunNo(int sutun) const
{
    int n = -1;
    for (int c = 0; sourceModel() && c < sourceModel()->columnCount(); ++c)
        if (filterAcceptsColumn(c, {}) && ++n == sutun)
            return c;
    return -1;
}

const GridSutun* GridModeli::sutunBilgisi(int sutun) const
{
    if (!sourceModel() || sutun < 0 || sutun >= columnCount())
        return nullptr;
    return kaynakBilgisi(kaynakSutunNo(sutun));
}

void GridModeli::setSutunFiltresi(const QString& alan, const QString& metin)
{
    for (int i = 0; i < kosullar_.size(); ++i)
        if (kosullar_[i].alan.compare(alan, Qt::CaseInsensitive) == 0) {
            if (kosullar_[i].metin == metin)
                return;
            kosullar_.removeAt(i);
            break;
        }
    if (!metin.trimmed().isEmpty()) {
        GridKosul k{alan, GridBicim::Metin, metin};
        if (const GridSutun* s = kaynakBilgisi(kaynakSutunu(alan)))
            k.bicim = s->bicim;
        kosullar_.append(k);
    }
    filtreyiUygula();
    emit filtreDegisti();
}

QString GridModeli::sutunFiltresi(const QString& alan) const
{
    for (const GridKosul& k : kosullar_)
        if (k.alan.compare(alan, Qt::CaseInsensitive) == 0)
            return k.metin;
    return {};
}

void GridModeli::filtreleriTemizle()
{
    if (kosullar_.isEmpty())
        return;
    kosullar_.clear();
    filtreyiUygula();
    emit filtreDegisti();
}

void GridModeli::setGenelArama(const QString& metin)
{
    const QString yeni = trKucukHarf(metin.trimmed());
    if (yeni == genelArama)
        return;
    genelArama = yeni;
    filtreyiUygula();
    emit filtreDegisti();
}

GridFiltre GridModeli::filtre() const
{
    GridFiltre f;
    f.kosullar = kosullar_;
    return f;
}

QVariant GridModeli::kaynakDegeri(int kaynakSatir, const QString& alan) const
{
    const int c = kaynakSutunu(alan);
    if (c < 0)
        return {};
    return sourceModel()->data(sourceModel()->index(kaynakSatir, c), Qt::EditRole);
}

QVariant GridModeli::deger(int satir, const QString& alan) const
{
    const QModelIndex i = mapToSource(index(satir, 0));
    return i.isValid() ? kaynakDegeri(i.row(), alan) : QVariant();
}

double GridModeli::toplam(const QString& alan) const
{
    const int c = kaynakSutunu(alan);
    const GridSutun* s = kaynakBilgisi(c);
    if (s && s->toplam == GridToplam::Say)
        return double(qMax<qint64>(0, satirSayisi()));
    if (sayfali_)
        return sayfali_->toplam(alan);
    if (c < 0)
        return 0.0;
    double t = 0.0;
    for (int r = 0; r < rowCount(); ++r)
        t += sourceModel()
                 ->data(sourceModel()->index(mapToSource(index(r, 0)).row(), c), Qt::EditRole)
                 .toDouble();
    return t;
}

QString GridModeli::altBilgi(const QString& alan) const
{
    const GridSutun* s = kaynakBilgisi(kaynakSutunu(alan));
    if (!s || s->toplam == GridToplam::Yok)
        return {};
    const double t = toplam(alan);
    if (s->toplam == GridToplam::Say || s->bicim == GridBicim::Metin ||
        s->bicim == GridBicim::Tamsayi)
        return sayiBicim(t);
    return gridMetni(t, s->bicim);
}

void GridModeli::setRenkKurali(RenkKurali kural)
{
    renkKurali = std::move(kural);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

int GridModeli::aramaSatiri(int sutun, const QString& onEk, int baslangic) const
{
    if (onEk.isEmpty())
        return -1;
    const QString aranan = trKucukHarf(onEk);
    for (int r = qMax(0, baslangic); r < rowCount(); ++r)
        if (trKucukHarf(data(index(r, sutun), Qt::DisplayRole).toString()).startsWith(aranan))
            return r;
    return -1;
}

QVariant GridModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QModelIndex k = mapToSource(index);
    const GridSutun* s = kaynakBilgisi(k.column());
    const GridBicim b = s ? s->bicim : GridBicim::Metin;
    switch (role) {
    case Qt::DisplayRole:
        if (b == GridBicim::Onay)
            return {};
        return gridMetni(sourceModel()->data(k, Qt::EditRole), b);
    case Qt::CheckStateRole:
        if (b != GridBicim::Onay)
            return {};
        return sourceModel()->data(k, Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (sayisal(b))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (b == GridBicim::Onay)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (renkKurali) {
            const int satir = k.row();
            const QColor c = renkKurali(
                [this, satir](const QString& alan) { return kaynakDegeri(satir, alan); });
            if (c.isValid())
                return c;
        }
        return sourceModel()->data(k, role);
    case Qt::ForegroundRole:
        // Text on a dark row colour is written white, so it stays readable.
        if (renkKurali) {
            const int satir = k.row();
            const QColor c = renkKurali(
                [this, satir](const QString& alan) { return kaynakDegeri(satir, alan); });
            if (c.isValid() && 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 160)
                return QColor(Qt::white);
        }
        return sourceModel()->data(k, role);
    default:
        return sourceModel()->data(k, role);
    }
}

bool GridModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex k = mapToSource(index);
    const GridSutun* s = kaynakBilgisi(k.column());
    if (s && s->bicim == GridBicim::Onay && role == Qt::CheckStateRole)
        return sourceModel()->setData(k, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
    return QSortFilterProxyModel::setData(index, value, role);
}

QVariant GridModeli::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && sourceModel() && section >= 0 && section < columnCount()) {
        const int kaynak = kaynakSutunNo(section);
        if (role == Qt::DisplayRole) {
            const GridSutun* s = kaynakBilgisi(kaynak);
            if (s && !s->baslik.isEmpty())
                return s->baslik;
            return sourceModel()->headerData(kaynak, o, role);
        }
    }
    return QSortFilterProxyModel::headerData(section, o, role);
}

Qt::ItemFlags GridModeli::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
    const GridSutun* s = kaynakBilgisi(mapToSource(index).column());
    if (!s || !s->duzenlenebilir) {
        f &= ~Qt::ItemIsEditable;
        f &= ~Qt::ItemIsUserCheckable;
    } else if (s->bicim == GridBicim::Onay) {
        f |= Qt::ItemIsUserCheckable;
        f &= ~Qt::ItemIsEditable;
    } else {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool GridModeli::filterAcceptsRow(int kaynakSatir, const QModelIndex&) const
{
    if (sayfali_)
        return true;
    for (const GridKosul& k : kosullar_)
        if (!GridFiltre::kosulUyar(k, kaynakDegeri(kaynakSatir, k.alan)))
            return false;
    if (genelArama.isEmpty())
        return true;
    const QAbstractItemModel* k = sourceModel();
    for (int c = 0; c < k->columnCount(); ++c) {
        if (!filterAcceptsColumn(c, {}))
            continue;
        const GridSutun* b = kaynakBilgisi(c);
        const QString metin = gridMetni(k->data(k->index(kaynakSatir, c), Qt::EditRole),
                                        b ? b->bicim : GridBicim::Metin);
        if (trKucukHarf(metin).contains(genelArama))
            return true;
    }
    return false;
}

bool GridModeli::filterAcceptsColumn(int kaynakSutun, const QModelIndex&) const
{
    return sutunlar_.isEmpty() || kaynakBilgisi(kaynakSutun) != nullptr;
}

bool GridModeli::lessThan(const QModelIndex& sol, const QModelIndex& sag) const
{
    const QVariant a = sourceModel()->data(sol, Qt::EditRole);
    const QVariant b = sourceModel()->data(sag, Qt::EditRole);
    bool sa = false, sb = false;
    const double da = a.toDouble(&sa), db = b.toDouble(&sb);
    if (sa && sb)
        return da < db;
    return trKarsilastir(a.toString(), b.toString()) < 0;
}
