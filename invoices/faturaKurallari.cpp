#include "invoices/faturaKurallari.h"

#include "core/belge.h"
#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/oturum.h"
#include "core/sabitler.h"
#include "core/veritabani.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <algorithm>
#include <limits>

namespace
{
QSqlQuery hazirla(const QString& sql)
{
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

const QString ayniNo = QStringLiteral("Bu fatura numarasi zaten kayitli!");

bool noKayitli(const QString& no)
{
    QSqlQuery q = hazirla(QStringLiteral("select 1 from fatura where faturano=:no limit 1"));
    q.bindValue(QStringLiteral(":no"), no);
    calistir(q);
    return q.next();
}
} // namespace

namespace FaturaCesidi
{
bool alisMi(const QString& tur)
{
    return tur == alis;
}
QString seri(const QString& tur)
{
    return alisMi(tur) ? Kod::alisFaturasi : Kod::satisFaturasi;
}
QString gcKodu(const QString& tur)
{
    return alisMi(tur) ? Yon::giris : Yon::cikis;
}
QString tipi(const QString& tur, const QString& odemeTuru)
{
    const bool cari = odemeTuru == cariOdemeTuru;
    if (alisMi(tur))
        return cari ? Kod::alisFaturasiVeresiye : Kod::alisFaturasi;
    return cari ? Kod::satisFaturasiVeresiye : Kod::satisFaturasi;
}
QString fiyatSutunu(const QString& tur, int seviye)
{
    if (alisMi(tur))
        return QStringLiteral("alisfiyat");
    if (seviye == 1)
        return QStringLiteral("satisfiyat2");
    if (seviye == 2)
        return QStringLiteral("satisfiyat3");
    return QStringLiteral("satisfiyat1");
}
QString sablonYolu(const QString& tur)
{
    return alisMi(tur) ? QStringLiteral("Raporlar\\alis_Faturasi.fr3")
                       : QStringLiteral("Raporlar\\satis_Faturasi.fr3");
}
} // namespace FaturaCesidi

double ParaMetniniCoz(const QString& metin)
{
    QString s = metin;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    s.remove(QStringLiteral("₺"));
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double d = s.toDouble(&tamam); // QString::toDouble reads the C locale only
    return tamam ? d : 0.0;
}

double FaturaKalemi::brut() const
{
    return fiyat * miktar;
}

double FaturaKalemi::net() const
{
    double g = brut();
    for (double d : {iskonto, iskonto2, iskonto3})
        if (d > 0)
            g *= 1.0 - d / 100.0;
    return g;
}

double FaturaKalemi::toplam() const
{
    return yuvarla(net() * (1.0 + kdv / 100.0), 4);
}

FaturaToplamlari ToplamlariHesapla(const QList<FaturaKalemi>& kalemler)
{
    double yekun = 0, ara = 0, kdv = 0;
    for (const FaturaKalemi& k : kalemler) {
        const double net = k.net();
        yekun += k.brut();
        ara += net;
        kdv += net * k.kdv / 100.0;
    }
    // Each figure rounded once; the discount and the grand total follow from the rounded ones,
    // so the printed invoice adds up.
    FaturaToplamlari t;
    t.yekun = Para::tl(yekun);
    t.araToplam = Para::tl(ara);
    t.iskonto = t.yekun - t.araToplam;
    t.kdvToplam = Para::tl(kdv);
    t.genelToplam = t.araToplam + t.kdvToplam;
    return t;
}

QString kalemHatasi(const FaturaKalemi& k)
{
    if (!(k.miktar > 0))
        return QStringLiteral("Miktar sıfırdan büyük olmalıdır.");
    if (k.fiyat < 0)
        return QStringLiteral("Fiyat eksi olamaz.");
    for (double d : {k.iskonto, k.iskonto2, k.iskonto3})
        if (d > 100)
            return QStringLiteral("İskonto yüzde 100'den büyük olamaz.");
    if (k.kdv < 0 || k.kdv > 100)
        return QStringLiteral("KDV oranı 0 ile 100 arasında olmalıdır.");
    return {};
}

// ---------------------------------------------------------------------------------------------

FaturaKalemModeli::FaturaKalemModeli(QObject* parent) : QAbstractTableModel(parent) {}

QString FaturaKalemModeli::alanAdi(int sutun)
{
    static const QStringList adlar = {
        QStringLiteral("id"),       QStringLiteral("barkod"),  QStringLiteral("stokid"),
        QStringLiteral("stokkodu"), QStringLiteral("stokadi"), QStringLiteral("birimid"),
        QStringLiteral("birimadi"), QStringLiteral("miktar"),  QStringLiteral("fiyat"),
        QStringLiteral("kdv"),      QStringLiteral("iskonto"), QStringLiteral("iskonto2"),
        QStringLiteral("iskonto3"), QStringLiteral("toplam")};
    return adlar.value(sutun);
}

int FaturaKalemModeli::rowCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : static_cast<int>(satirlar.size());
}

int FaturaKalemModeli::columnCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : SutunSayisi;
}

QVariant FaturaKalemModeli::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || i.row() >= satirlar.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const FaturaKalemi& k = satirlar[i.row()];
    switch (i.column()) {
    case Id:
        return idler[i.row()];
    case Barkod:
        return k.barkod;
    case StokId:
        return k.stokId;
    case StokKodu:
        return k.stokKodu;
    case StokAdi:
        return k.stokAdi;
    case BirimId:
        return k.birimId;
    case BirimAdi:
        return k.birimAdi;
    case Miktar:
        return k.miktar;
    case Fiyat:
        return k.fiyat;
    case Kdv:
        return k.kdv;
    case Iskonto:
        return k.iskonto;
    case Iskonto2:
        return k.iskonto2;
    case Iskonto3:
        return k.iskonto3;
    case Toplam:
        return k.toplam();
    default:
        return {};
    }
}

QVariant FaturaKalemModeli::headerData(int s, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
        return alanAdi(s);
    return QAbstractTableModel::headerData(s, o, role);
}

Qt::ItemFlags FaturaKalemModeli::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    switch (i.column()) {
    case Barkod:
    case StokAdi:
    case Miktar:
    case Fiyat:
    case Kdv:
    case Iskonto:
    case Iskonto2:
    case Iskonto3:
        f |= Qt::ItemIsEditable;
        break;
    default:
        break;
    }
    return f;
}

bool FaturaKalemModeli::setData(const QModelIndex& i, const QVariant& v, int role)
{
    if (!i.isValid() || i.row() >= satirlar.size() || role != Qt::EditRole)
        return false;
    FaturaKalemi k = satirlar[i.row()];
    if (i.column() == Barkod || i.column() == StokAdi) {
        (i.column() == Barkod ? k.barkod : k.stokAdi) = v.toString().trimmed();
    } else {
        bool tamam = false;
        double d = 0;
        if (v.typeId() == QMetaType::QString)
            d = sayiOku(v.toString().trimmed(), &tamam);
        else
            d = v.toDouble(&tamam);
        if (!tamam || !std::isfinite(d)) {
            bilgiMesaji(QStringLiteral("Lütfen geçerli bir sayı giriniz."));
            return false;
        }
        switch (i.column()) {
        case Miktar:
            k.miktar = d;
            break;
        case Fiyat:
            k.fiyat = d;
            break;
        // Percents are kept to two decimals, as they are stored.
        case Kdv:
            k.kdv = yuvarla(d, 2);
            break;
        case Iskonto:
            k.iskonto = yuvarla(d, 2);
            break;
        case Iskonto2:
            k.iskonto2 = yuvarla(d, 2);
            break;
        case Iskonto3:
            k.iskonto3 = yuvarla(d, 2);
            break;
        default:
            return false;
        }
        const QString hata = kalemHatasi(k);
        if (!hata.isEmpty()) {
            bilgiMesaji(hata);
            return false;
        }
    }
    satirlar[i.row()] = k;
    emit dataChanged(index(i.row(), 0), index(i.row(), SutunSayisi - 1));
    emit degisti();
    return true;
}

void FaturaKalemModeli::ekle(const FaturaKalemi& k)
{
    const int n = static_cast<int>(satirlar.size());
    beginInsertRows({}, n, n);
    satirlar << k;
    idler << ++sonId;
    endInsertRows();
    emit degisti();
}

void FaturaKalemModeli::sil(int satir)
{
    if (satir < 0 || satir >= satirlar.size())
        return;
    beginRemoveRows({}, satir, satir);
    satirlar.removeAt(satir);
    idler.removeAt(satir);
    endRemoveRows();
    emit degisti();
}

void FaturaKalemModeli::temizle()
{
    beginResetModel();
    satirlar.clear();
    idler.clear();
    endResetModel();
    emit degisti();
}

void FaturaKalemModeli::setFiyat(int satir, double fiyat)
{
    if (satir < 0 || satir >= satirlar.size())
        return;
    satirlar[satir].fiyat = fiyat;
    emit dataChanged(index(satir, 0), index(satir, SutunSayisi - 1));
}

void FaturaKalemModeli::hepsiniKoy(const QList<FaturaKalemi>& k)
{
    beginResetModel();
    satirlar = k;
    idler.clear();
    for (qsizetype i = 0; i < k.size(); ++i)
        idler << ++sonId;
    endResetModel();
    emit degisti();
}

// ---------------------------------------------------------------------------------------------

FaturaIslemi::FaturaIslemi(QObject* parent) : QObject(parent)
{
    kalemler = new FaturaKalemModeli(this);
    qCariList = new QSqlQueryModel(this);
    qOdemeTuru = new QSqlQueryModel(this);
    qCariTipleri = new QSqlQueryModel(this);
    // A failing payment type list leaves the box empty, as it is harmless to the rest.
    qOdemeTuru->setQuery(QStringLiteral("SELECT * FROM odemetur ORDER BY sira"), myConn());
    qCariTipleri->setQuery(QStringLiteral("select id, adi from caritip order by id"), myConn());
    if (qOdemeTuru->rowCount() > 0)
        odemeTuru = qOdemeTuru->record(0).value(QStringLiteral("adi")).toString();
    tarih = vadeTarihi = QDateTime::currentDateTime();
    dsDetay = RaporVeriSeti(kalemler);
    connect(kalemler, &FaturaKalemModeli::degisti, this, [this] { ToplamlariHesapla(); });
}

void FaturaIslemi::cariListesiniYenile()
{
    qCariList->setQuery(
        QStringLiteral("SELECT id, cariadi, tip FROM cari WHERE tip IN (SELECT id FROM caritip "
                       "WHERE adi IN ('ALICI','SATICI')) ORDER BY cariadi COLLATE trsira"),
        myConn());
    while (qCariList->canFetchMore())
        qCariList->fetchMore();
}

qint64 FaturaIslemi::cariBul(const QString& ad) const
{
    const QString aranan = ad.trimmed();
    if (aranan.isEmpty())
        return 0;
    qint64 benzer = 0;
    int benzerSayisi = 0;
    const QString kucuk = trKucukHarf(aranan);
    for (int r = 0; r < qCariList->rowCount(); ++r) {
        const QSqlRecord k = qCariList->record(r);
        const QString a = k.value(1).toString();
        if (a == aranan)
            return k.value(0).toLongLong();
        if (trKucukHarf(a.trimmed()) == kucuk) {
            benzer = k.value(0).toLongLong();
            ++benzerSayisi;
        }
    }
    return benzerSayisi == 1 ? benzer : 0;
}

namespace
{
// Code, name and type name of an account; empty texts when there is none.
QStringList cariBilgisi(qint64 id)
{
    return korumali(
        [&] {
            QSqlQuery q = hazirla(QStringLiteral(
                "select c.CARIKODU, c.CARIADI, t.adi from cari c left join caritip t on t.id = "
                "c.tip where c.id = :id"));
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            if (!q.next())
                return QStringList{{}, {}, {}};
            return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        },
        QStringList{{}, {}, {}});
}
} // namespace

QString FaturaIslemi::cariAdi(qint64 id) const
{
    return cariBilgisi(id).value(1);
}

QString FaturaIslemi::cariKodu(qint64 id) const
{
    return cariBilgisi(id).value(0);
}

QString FaturaIslemi::cariTipAdi(qint64 id) const
{
    return cariBilgisi(id).value(2);
}

void FaturaIslemi::GeciciKalemleriTemizle()
{
    kalemler->temizle();
}

const FaturaToplamlari& FaturaIslemi::ToplamlariHesapla()
{
    toplamlar = ::ToplamlariHesapla(kalemler->kalemler());
    emit toplamlarDegisti();
    return toplamlar;
}

void FaturaIslemi::YeniFaturaHazirla()
{
    cariId = 0;
    seri = FaturaCesidi::seri(FaturaTuru);
    faturaNo = SonrakiFaturaNo();
    tarih = vadeTarihi = QDateTime::currentDateTime();
    aciklama.clear();
    ToplamlariHesapla();
}

QString FaturaIslemi::SonrakiFaturaNo() const
{
    // The prefix is the kind's own, never typed: the literal lets the index on faturano serve
    // the LIKE.
    const QString onEk = FaturaCesidi::seri(FaturaTuru);
    return korumali(
        [&] {
            QSqlQuery q = calistir(
                QStringLiteral("SELECT MAX(CAST(SUBSTR(faturano, 3) AS INTEGER)) AS SonNo FROM "
                               "fatura WHERE faturano LIKE ") +
                sqlMetni(onEk + QLatin1Char('%')));
            // A deleted invoice's number was given all the same: the series' counter keeps it.
            const qint64 son =
                std::max(q.next() ? q.value(0).toLongLong() : 0, faturaSeriSonNo(onEk));
            // A number typed at the very top of the range has no next one to offer.
            const qint64 sonraki = son < std::numeric_limits<qint64>::max() ? son + 1 : son;
            return QStringLiteral("%1").arg(sonraki, 6, 10, QLatin1Char('0'));
        },
        QString());
}

bool FaturaIslemi::FaturaYukle(qint64 id)
{
    return korumali(
        [&] {
            QSqlQuery f = hazirla(QStringLiteral(
                "SELECT f.*, ot.adi AS odemeadi FROM fatura f LEFT JOIN odeme o ON o.id = "
                "f.odemeid LEFT JOIN odemetipi ot ON ot.id = o.odemetipid WHERE f.id = :id"));
            f.bindValue(QStringLiteral(":id"), id);
            calistir(f);
            if (!f.next())
                return false;
            const QSqlRecord r = f.record();
            cariId = r.value(QStringLiteral("cariid")).toLongLong();
            const QString no = r.value(QStringLiteral("faturano")).toString();
            seri = no.left(2);
            faturaNo = no.mid(2, 20);
            tarih = tarihOku(r.value(QStringLiteral("tarih")));
            vadeTarihi = tarihOku(r.value(QStringLiteral("vadetarihi")));
            aciklama = r.value(QStringLiteral("aciklama")).toString();
            // The invoice's own payment type; without a payment row its code still tells an
            // on-account invoice, which must stay one when saved again unchanged.
            const QString tip = r.value(QStringLiteral("tipi")).toString();
            QString odeme = r.value(QStringLiteral("odemeadi")).toString();
            if (tip.endsWith(QLatin1Char('V')))
                odeme = cariOdemeTuru;
            if (!odeme.isEmpty())
                odemeTuru = odeme;

            QSqlQuery l = hazirla(QStringLiteral(
                "SELECT s.barkod, sh.stokid, s.stokkodu, s.stokadi, s.birim AS birimid, b.adi AS "
                "birimadi, sh.fiyat, sh.kdv, sh.miktar, sh.iskonto, sh.iskonto2, sh.iskonto3 "
                "FROM stokhar sh LEFT JOIN stok s ON sh.stokid = s.id LEFT JOIN birim b ON b.id "
                "= s.birim WHERE sh.faturaid = :fid ORDER BY sh.id"));
            l.bindValue(QStringLiteral(":fid"), id);
            calistir(l);
            QList<FaturaKalemi> liste;
            while (l.next()) {
                FaturaKalemi k;
                k.barkod = l.value(0).toString();
                k.stokId = l.value(1).toLongLong();
                k.stokKodu = l.value(2).toString();
                k.stokAdi = l.value(3).toString();
                k.birimId = l.value(4).toLongLong();
                k.birimAdi = l.value(5).toString();
                k.fiyat = l.value(6).toDouble();
                k.kdv = l.value(7).toDouble();
                k.miktar = l.value(8).toDouble();
                k.iskonto = l.value(9).toDouble();
                k.iskonto2 = l.value(10).toDouble();
                k.iskonto3 = l.value(11).toDouble();
                liste << k;
            }
            kalemler->hepsiniKoy(liste);
            return true;
        },
        false);
}

bool FaturaIslemi::urunEkle(qint64 stokId)
{
    return korumali(
        [&] {
            const QString sutun = FaturaCesidi::fiyatSutunu(FaturaTuru, fiyatSeviyesi);
            QSqlQuery q = hazirla(QStringLiteral("SELECT s.id, s.barkod, s.stokkodu, s.stokadi, "
                                                 "s.birim AS birimid, s.") +
                                  sutun +
                                  QStringLiteral(" AS fiyat, s.kdv, b.adi AS birimadi FROM stok "
                                                 "s LEFT JOIN birim b ON b.id = s.birim WHERE "
                                                 "s.id = :id"));
            q.bindValue(QStringLiteral(":id"), stokId);
            calistir(q);
            if (!q.next())
                return false;
            FaturaKalemi k;
            k.stokId = q.value(0).toLongLong();
            k.barkod = q.value(1).toString();
            k.stokKodu = q.value(2).toString();
            k.stokAdi = q.value(3).toString();
            k.birimId = q.value(4).toLongLong();
            k.fiyat = q.value(5).toDouble();
            k.kdv = q.value(6).toDouble();
            k.birimAdi = q.value(7).toString();
            kalemler->ekle(k);
            return true;
        },
        false);
}

void FaturaIslemi::fiyatSeviyesiDegisti(int seviye)
{
    fiyatSeviyesi = seviye;
    if (alisMi())
        return;
    korumali(
        [&] {
            QSqlQuery q =
                hazirla(QStringLiteral("SELECT ") + FaturaCesidi::fiyatSutunu(FaturaTuru, seviye) +
                        QStringLiteral(" AS fiyat FROM stok WHERE id = :id"));
            for (int i = 0; i < kalemler->rowCount(); ++i) {
                q.bindValue(QStringLiteral(":id"), kalemler->kalemler()[i].stokId);
                calistir(q);
                if (q.next())
                    kalemler->setFiyat(i, q.value(0).toDouble());
                q.finish();
            }
            return true;
        },
        false);
    ToplamlariHesapla();
}

bool FaturaIslemi::kalemSil(int satir)
{
    if (kalemler->rowCount() == 0 || satir < 0 || satir >= kalemler->rowCount())
        return false;
    if (!onayAl(QStringLiteral("Secili kalem silinsin mi?")))
        return false;
    kalemler->sil(satir);
    return true;
}

FaturaIslemi::KayitSonucu FaturaIslemi::kaydet()
{
    KayitSonucu s;
    if (cariId == 0) {
        bilgiMesaji(QStringLiteral("Lutfen cari seciniz."));
        s.odak = Odak::Cari;
        return s;
    }
    if (kalemler->rowCount() == 0) {
        bilgiMesaji(QStringLiteral("Lutfen en az bir kalem ekleyiniz."));
        s.odak = Odak::Kalemler;
        return s;
    }
    for (const FaturaKalemi& k : kalemler->kalemler()) {
        const QString hata = kalemHatasi(k);
        if (!hata.isEmpty()) {
            bilgiMesaji(k.stokAdi + QStringLiteral(": ") + hata);
            s.odak = Odak::Kalemler;
            return s;
        }
    }
    const bool yeni = DuzenlenecekFaturaID <= 0;
    const QString no = seri.trimmed() + faturaNo.trimmed();
    if (yeni) {
        if (no.isEmpty()) {
            bilgiMesaji(QStringLiteral("Fatura numarasi bos olamaz."));
            s.odak = Odak::FaturaNo;
            return s;
        }
        if (kayitVarMi(QStringLiteral("fatura"), QStringLiteral("faturano"), no)) {
            bilgiMesaji(ayniNo);
            s.odak = Odak::FaturaNo;
            return s;
        }
    }
    if (!onayAl(QStringLiteral("Fatura kaydedilecek. Onayliyor musunuz?")))
        return s;

    ToplamlariHesapla();
    const QString gc = FaturaCesidi::gcKodu(FaturaTuru);
    Belge b;
    b.tipi = FaturaCesidi::tipi(FaturaTuru, odemeTuru);
    b.faturaNo = no;
    b.cariId = cariId;
    b.tarih = tarih;
    b.vadeTarihi = vadeTarihi;
    b.aciklama = aciklama;
    b.bosAciklamaMetin = true;
    b.personelId = aktifKullaniciId;
    b.odemeTipi = odemeTuru;
    b.odemeTutari = toplamlar.genelToplam;
    b.stokGcKodu = gc;
    for (const FaturaKalemi& k : kalemler->kalemler()) {
        StokSatiri l;
        l.stokId = k.stokId;
        l.miktar = k.miktar;
        l.kdv = k.kdv;
        l.fiyat = k.fiyat;
        l.iskonto = Para::tl(k.iskonto);
        l.iskonto2 = Para::tl(k.iskonto2);
        l.iskonto3 = Para::tl(k.iskonto3);
        l.kesinTutar = k.toplam();
        b.satirlar << l;
    }
    b.cariSatirlari << CariSatiri{cariId, gc, b.tipi, toplamlar.genelToplam, kasaNo};

    const std::optional<BelgeKaydi> k = belgeIsle(BelgeMesaji{}, [&](BelgeIslemi& islem) {
        if (!yeni)
            return islem.yenidenYaz(DuzenlenecekFaturaID, b);
        // Checked again inside the transaction: the number may have been taken meanwhile.
        if (noKayitli(no))
            throw BelgeReddi(ayniNo);
        return islem.yaz(b);
    });
    if (!k)
        return s;
    s.yazildi = true;
    s.faturaId = k->faturaId;
    bilgiMesaji(QStringLiteral("Islem basariyla tamamlandi."));
    GeciciKalemleriTemizle();
    return s;
}

void FaturaIslemi::raporVerisiniHazirla()
{
    ToplamlariHesapla();
    QVariantMap t;
    t.insert(QStringLiteral("yekun"), toplamlar.yekun.tl());
    t.insert(QStringLiteral("iskonto"), toplamlar.iskonto.tl());
    t.insert(QStringLiteral("ara_toplam"), toplamlar.araToplam.tl());
    t.insert(QStringLiteral("kdv_toplam"), toplamlar.kdvToplam.tl());
    t.insert(QStringLiteral("genel_Toplam"), toplamlar.genelToplam.tl());
    // The header travels with the totals: the template has no other one-row dataset for it.
    t.insert(QStringLiteral("faturano"), QString(seri.trimmed() + faturaNo.trimmed()));
    t.insert(QStringLiteral("tarih"), tarih);
    t.insert(QStringLiteral("vadetarihi"), vadeTarihi);
    t.insert(QStringLiteral("odemeturu"), odemeTuru);
    t.insert(QStringLiteral("faturaturu"), FaturaTuru);
    t.insert(QStringLiteral("aciklama"), aciklama);
    dsToplamlar.setSatir(t);
    korumali(
        [&] {
            // Only the chosen account: a field outside a data band reads the first row.
            QSqlQuery c = hazirla(QStringLiteral("select * from cari where id=:id"));
            c.bindValue(QStringLiteral(":id"), cariId);
            calistir(c);
            dsCari.sorgudanAl(c);
            QSqlQuery f = calistir(QStringLiteral("SELECT * FROM ayarlar"));
            dsFirma.sorgudanAl(f);
            return true;
        },
        false);
}
