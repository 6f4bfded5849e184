/*
 * Implements the repair-job logic behind two windows without the windows themselves. The first is
 * the period list with its state change, deletion and acceptance receipt; the second is the entry
 * screen that loads, checks and saves one job. Statements are built from the shared select in
 * secim and prepared by hazirla, which throws VeritabaniHatasi on failure. Each database step runs
 * through korumali with a fallback result, and writes sit inside an IslemKoruyucu that is
 * confirmed by onayla only after the write. The eight states in ServisDurumu feed the list's case
 * expression and the state filter. The entry screen keeps the loaded job in is_ and its account
 * list in qCariList between calls.
 */
#include "service/teknikServis.h"

#include "core/bicim.h"
#include "core/etkilesim.h"
#include "core/hata.h"
#include "core/sayfaliModel.h"
#include "core/veritabani.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <cmath>

const QString TeknikServis::sablonYolu = QStringLiteral("Raporlar\\teknik_servis_fis.fr3");
const QString TeknikServisIslem::cariSecMesaji = QStringLiteral("Lütfen Müşteri Cari Seçiniz..");
const QString TeknikServisIslem::arizaMesaji =
    QStringLiteral("Lütfen Şikayet Arıza Kısmını Doldurunuz..");
const QString TeknikServisIslem::tutarMesaji = QStringLiteral("Lütfen geçerli bir tutar giriniz..");
const QString TeknikServisIslem::basariliMesaji = QStringLiteral("Kayıt Başarılı..");

// Kept outside the anonymous namespace, because Q_INIT_RESOURCE must be used from the global
// namespace.
static void servisKaynaklariniYukle()
{
    // The resources live in a static library, where the linker would drop them otherwise.
    Q_INIT_RESOURCE(service);
}

namespace
{
// The list's columns: the grid's, in its order, the customer's id and the state's number; the
// receipt's (tam) every column of the job besides. The long notes are left out of the list: on
// ten years of jobs they were most of what was read. durum is a text column in the schema; the
// cast makes "7" and 7 one state.
QString secim(bool tam = false)
{
    // Builds a case expression that maps each state number to its name, so the list shows durumu
    // while also selecting the raw durum. bakiye is fiyat less tahsilat, with a missing amount
    // counted as 0 and rounded to two places: fiyat 100 and tahsilat null give 100.
    QString durumu = QStringLiteral("case cast(t.durum as integer)");
    for (int i = 1; i <= ServisDurumu::sayi; ++i)
        durumu += QStringLiteral(" when ") + QString::number(i) + QStringLiteral(" then ") +
                  sqlMetni(ServisDurumu::ad(i));
    // The case has no else, so a durum outside 1 to 8 shows as null in durumu.
    durumu += QStringLiteral(" end");
    // The grid's columns first, in its order; then the rest of the job.
    return QStringLiteral("select t.id, c.CARIADI as cari_adi, ") + durumu +
           QStringLiteral(
               " as durumu, t.cihaz, t.kayit_tarihi, t.son_islem_tarih, t.fiyat, t.tahsilat, "
               "round(coalesce(t.fiyat, 0) - coalesce(t.tahsilat, 0), 2) as bakiye, t.cariid, "
               "t.durum") +
           (tam ? QStringLiteral(", t.model, t.ariza, t.yapilan_islem, t.sonuc, t.teslim_alinanlar")
                : QString()) +
           QStringLiteral(" from teknikservis t left join cari c on c.id = t.cariid");
}

// The five columns of the free-text search. sorgu numbers their parameters :bilgi1 to :bilgi5 in
// this order, and listele binds exactly five, so both depend on this count.
const char* const bilgiAlanlari[] = {"cihaz", "model", "ariza", "yapilan_islem", "sonuc"};

// A search text that means "no condition": empty or only blanks.
bool bosArama(const QString& metin)
{
    return metin.trimmed().isEmpty();
}

QString aramaKalibi(const QString& metin)
{
    // Lowers the text with Turkish rules to match trkucuk applied to the column in SQL, then turns
    // it into the pattern used with like ... escape.
    return icerenKalip(trKucukHarf(metin));
}

QSqlQuery hazirla(const QString& sql)
{
    // Every statement uses the connection from myConn. A failed prepare throws, carrying the
    // statement text, instead of returning an unusable query.
    QSqlQuery q(myConn());
    if (!q.prepare(sql))
        throw VeritabaniHatasi(q.lastError(), sql);
    return q;
}

// One statement written durably, or nothing.
template <class F> void tekYazim(F&& yaz)
{
    // The guard is created before the write and confirmed only after it returns; if yaz throws,
    // onayla is never reached.
    IslemKoruyucu koruyucu;
    std::forward<F>(yaz)();
    koruyucu.onayla();
}

QString tutarMetni(const QVariant& v)
{
    // A null amount stays empty, so the entry box shows nothing instead of a zero; otherwise it is
    // formatted as money.
    return v.isNull() ? QString() : Para::tl(v.toDouble()).bicim();
}
} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& ServisDurumu::adlar()
{
    // The position is the stored number, so index 0 is state 1; reordering would relabel every
    // saved job.
    static const QStringList l = {
        QStringLiteral("Yeni Kayıt"),     QStringLiteral("İşlem Yapılıyor"),
        QStringLiteral("Parça Bekliyor"), QStringLiteral("Dış Serviste"),
        QStringLiteral("Onay Bekleyen"),  QStringLiteral("İade Edilecek"),
        QStringLiteral("Tamamlandı"),     QStringLiteral("Teslim Edildi")};
    return l;
}

QString ServisDurumu::ad(int durum)
{
    // ad(0) and ad(9) give an empty string.
    return durum >= 1 && durum <= sayi ? adlar().at(durum - 1) : QString();
}

int ServisDurumu::no(const QString& ad)
{
    // indexOf gives -1 for an unknown name, which becomes 0. Names are compared exactly.
    return int(adlar().indexOf(ad)) + 1;
}

QColor ServisDurumu::renk(int durum)
{
    switch (durum) {
    case 1:
        return QColor(0, 128, 0);
    case 2:
        return QColor(128, 128, 0);
    case 3:
        return QColor(0, 128, 128);
    case 4:
        return QColor(128, 0, 128);
    case 5:
        // Without a QGuiApplication, the colour comes from a default-constructed palette.
        return qGuiApp ? QGuiApplication::palette().color(QPalette::Highlight)
                       : QPalette().color(QPalette::Highlight);
    case 6:
        return QColor(0, 0, 255);
    case 7:
        return QColor(255, 0, 255);
    case 8:
        return QColor(255, 0, 0);
    default:
        return {};
    }
}

QDateTime ServisAraligi::basZamani() const
{
    return QDateTime(bas, QTime(0, 0));
}

QDateTime ServisAraligi::sonZamani() const
{
    // With bas and son on the same day, the range covers that whole day up to 23:59:59.999, so a
    // job registered at 23:59:59.500 is included.
    return QDateTime(son, QTime(23, 59, 59, 999));
}

ServisAraligi HizliAralik::bugun(const QDateTime& simdi)
{
    return {simdi.date(), simdi.date()};
}

ServisAraligi HizliAralik::sonHafta(const QDateTime& simdi)
{
    // Goes 168 hours back from the moment, then takes its date: a Wednesday at 10:00 gives the
    // previous Wednesday through that Wednesday.
    return {simdi.addSecs(-168 * 3600).date(), simdi.date()};
}

ServisAraligi HizliAralik::sonAy(const QDateTime& simdi)
{
    // 31 March goes back to the last day of February.
    return {simdi.addMonths(-1).date(), simdi.date()};
}

// ---------------------------------------------------------------------------------------------

TeknikServis::TeknikServis(QObject* parent) : QObject(parent)
{
    // The paged model is parented to this object and freed with it.
    model_ = new SayfaliModel(this);
    frxFis.setVarsayilanSablon(yerlesikFis());
    // Both datasets are registered under the names the receipt template reads them by; they are
    // members, so the pointers stay valid as long as this object lives.
    frxFis.veriSetiEkle(QStringLiteral("frxDBCari"), &frxDBCari);
    frxFis.veriSetiEkle(QStringLiteral("frxDBfirma"), &frxDBfirma);
}

QString TeknikServis::sorgu(const ServisFiltresi& f)
{
    QString s =
        secim() + QStringLiteral("\nwhere t.kayit_tarihi >= :tarih1 and t.kayit_tarihi <= :tarih2");
    // Only the numbers 1 to 8 are written into the text, taken from the loop and not from the
    // filter, so other values in durumlar are ignored. With {2, 7} ticked, the statement gets and
    // t.durum in (2, 7). With none of 1 to 8 ticked, no state condition is added.
    QStringList durumlar;
    for (int d = 1; d <= ServisDurumu::sayi; ++d)
        if (f.durumlar.contains(d))
            durumlar << QString::number(d);
    if (!durumlar.isEmpty())
        s += QStringLiteral("\nand t.durum in (") + durumlar.join(QStringLiteral(", ")) +
             QLatin1Char(')');
    if (!bosArama(f.musteriAdi))
        // Tested on the listed jobs' customers only, not on every account.
        s += QStringLiteral("\nand trkucuk(c.CARIADI) like :musteri escape '\\'");
    if (!bosArama(f.bilgi)) {
        QStringList kosullar;
        int n = 0;
        // Each column gets its own numbered parameter, and the conditions are joined with or, so a
        // match in any one column keeps the job.
        for (const char* alan : bilgiAlanlari)
            kosullar << QStringLiteral("trkucuk(t.") + QLatin1String(alan) +
                            QStringLiteral(") like :bilgi") + QString::number(++n) +
                            QStringLiteral(" escape '\\'");
        s += QStringLiteral("\nand (") + kosullar.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    // Newest first, with id breaking ties between jobs registered at the same moment, so the row
    // order is the same on every read.
    return s + QStringLiteral("\norder by t.kayit_tarihi desc, t.id desc");
}

void TeknikServis::listele(const ServisFiltresi& f)
{
    // Turns the chosen days into instants: from 00:00 on tarih1 to 23:59:59.999 on tarih2.
    const ServisAraligi a{f.tarih1, f.tarih2};
    QVariantMap d{{QStringLiteral(":tarih1"), tarihMetni(a.basZamani())},
                  {QStringLiteral(":tarih2"), tarihMetni(a.sonZamani())}};
    if (!bosArama(f.musteriAdi))
        d.insert(QStringLiteral(":musteri"), aramaKalibi(f.musteriAdi));
    if (!bosArama(f.bilgi)) {
        const QString k = aramaKalibi(f.bilgi);
        // The same pattern is bound once for each :bilgiN that sorgu writes, so the 5 here must
        // match bilgiAlanlari.
        for (int n = 1; n <= 5; ++n)
            d.insert(QStringLiteral(":bilgi") + QString::number(n), k);
    }
    model_->setSorgu(sorgu(f), d);
}

bool TeknikServis::durumDegistir(qint64 id, const QString& durumAdi)
{
    // An unknown name gives 0; that and an id that is not positive are refused before the question
    // is asked.
    const int durum = ServisDurumu::no(durumAdi);
    if (id <= 0 || durum == 0)
        return false;
    if (!onayAl(QStringLiteral("Seçili Kayıt Durumu ") + durumAdi +
                QStringLiteral(" Olarak Değiştirilecek.")))
        return false;
    // The update runs inside tekYazim; when it does not complete, the result is korumali's
    // fallback, false.
    return korumali(
        [&] {
            tekYazim([&] {
                QSqlQuery q = hazirla(
                    QStringLiteral("update teknikservis set durum = :durum where id = :id"));
                q.bindValue(QStringLiteral(":durum"), durum);
                q.bindValue(QStringLiteral(":id"), id);
                calistir(q);
            });
            return true;
        },
        false);
}

bool TeknikServis::sil(qint64 id)
{
    if (id <= 0)
        return false;
    // The note is read again: the list may be older than the job.
    const std::optional<QString> sonuc = korumali(
        [&]() -> std::optional<QString> {
            QSqlQuery q = hazirla(QStringLiteral("select sonuc from teknikservis where id = :id"));
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            // A job that no longer exists gives nullopt, as does a failed read through the
            // fallback, and sil then returns false.
            if (!q.next())
                return std::nullopt;
            return q.value(0).toString();
        },
        std::optional<QString>());
    if (!sonuc)
        return false;
    // Only a note with visible text blocks deletion; a note of blanks counts as empty.
    if (!sonuc->trimmed().isEmpty()) {
        bilgiMesaji(QStringLiteral("Seçili Kayıtta Sonuç Bilgisi Var. Silinemez.."));
        return false;
    }
    // The question is asked only after the note check, so a job with a result never reaches it.
    if (!onayAl(QStringLiteral("Seçili Kayıt Tamamen Silinecek. Eminmisiniz?")))
        return false;
    return korumali(
        [&] {
            tekYazim([&] {
                QSqlQuery q = hazirla(QStringLiteral("delete from teknikservis where id = :id"));
                q.bindValue(QStringLiteral(":id"), id);
                calistir(q);
            });
            return true;
        },
        false);
}

bool TeknikServis::fisAc(qint64 id)
{
    // Clearing first means a failed or missing read leaves the receipt with no rows, not the
    // previous job's.
    fisKapat();
    if (id <= 0)
        return false;
    return korumali(
        [&] {
            // The full select adds the long text columns to the list's ones, so the receipt has
            // every field of the job.
            QSqlQuery q = hazirla(secim(true) + QStringLiteral(" where t.id = :id"));
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            // Only the three amount columns are named for money rounding; the other columns are
            // copied as read.
            frxDBCari.sorgudanAl(
                q, {QStringLiteral("fiyat"), QStringLiteral("tahsilat"), QStringLiteral("bakiye")});
            QSqlQuery f = calistir(QStringLiteral("select * from ayarlar"));
            frxDBfirma.sorgudanAl(f);
            // Success depends only on the job row; the settings query's row count does not matter.
            return frxDBCari.satirSayisi() > 0;
        },
        false);
}

void TeknikServis::fisKapat()
{
    // Keeps the column names and drops the rows.
    frxDBCari.setSatirlar(frxDBCari.alanlar(), {});
}

RaporSablonu TeknikServis::yerlesikFis()
{
    // The resource is registered before the embedded file is opened.
    servisKaynaklariniYukle();
    QFile f(QStringLiteral(":/servis/teknik_servis_yerlesik.fr3"));
    RaporSablonu s;
    QString hata;
    // On a read or parse failure a warning is logged and the default template is returned; hata
    // stays empty when the open itself failed.
    if (!f.open(QIODevice::ReadOnly) || !RaporSablonu::jsondan(f.readAll(), &s, &hata))
        qWarning("teknik_servis_yerlesik.fr3 programın içinde okunamadı: %s", qPrintable(hata));
    return s;
}

// ---------------------------------------------------------------------------------------------

TeknikServisIslem::TeknikServisIslem(QObject* parent) : QObject(parent)
{
    qCariList = new QSqlQueryModel(this);
}

int TeknikServisIslem::cariAra(const QString& metin)
{
    arama = metin;
    return korumali(
        [&] {
            // The id > 0 condition leaves accounts with a zero or negative id out of every
            // listing.
            QString sql = QStringLiteral("select id, CARIKODU, CARIADI from cari where id > 0");
            if (!bosArama(metin))
                sql += QStringLiteral(" and trkucuk(CARIADI) like :ara escape '\\'");
            sql += QStringLiteral(" order by id");
            QSqlQuery q = hazirla(sql);
            // The value is bound under the same condition that added the placeholder, so a blank
            // search has no :ara to bind.
            if (!bosArama(metin))
                q.bindValue(QStringLiteral(":ara"), aramaKalibi(metin));
            calistir(q);
            // The first rows only; the box reads on as it is scrolled.
            qCariList->setQuery(std::move(q));
            // Ordered by id, so row 0 is the first match. -1 also comes back as the fallback when
            // the query fails.
            return qCariList->rowCount() > 0 ? 0 : -1;
        },
        -1);
}

int TeknikServisIslem::cariSatiri(qint64 cariId) const
{
    // Fetches another batch each time the scan reaches the end of the loaded rows, so an account
    // further down is still found. The loop ends only on a match or when nothing more can be
    // fetched.
    for (int r = 0;; ++r) {
        if (r >= qCariList->rowCount() && qCariList->canFetchMore())
            qCariList->fetchMore();
        if (r >= qCariList->rowCount())
            return -1;
        if (qCariList->record(r).value(0).toLongLong() == cariId)
            return r;
    }
}

qint64 TeknikServisIslem::cariIdSatirda(int satir) const
{
    // Rows out of range, including the -1 from the searches, give 0, which kaydet refuses as no
    // customer chosen.
    if (satir < 0 || satir >= qCariList->rowCount())
        return 0;
    return qCariList->record(satir).value(0).toLongLong();
}

void TeknikServisIslem::yeniKayit(const QDateTime& simdi)
{
    // Resets every field to its default, so id 0 marks a new job and durum starts at 1.
    is_ = ServisIsi{};
    is_.kayitTarihi = simdi;
    cariSabit_ = false;
    // A blank search lists every account.
    cariAra(QString());
}

bool TeknikServisIslem::duzenlemeIcinAc(qint64 id)
{
    const bool bulundu = korumali(
        [&] {
            QSqlQuery q = hazirla(QStringLiteral("select * from teknikservis where id = :id"));
            q.bindValue(QStringLiteral(":id"), id);
            calistir(q);
            if (!q.next())
                return false;
            const QSqlRecord r = q.record();
            // Columns are read by name; a name the record lacks gives an invalid value, which
            // converts to 0 or empty text.
            auto v = [&](const char* alan) { return r.value(QLatin1String(alan)); };
            ServisIsi s;
            s.id = id;
            s.cariId = v("cariid").toLongLong();
            s.durum = v("durum").toInt();
            s.kayitTarihi = tarihOku(v("kayit_tarihi"));
            s.cihaz = v("cihaz").toString();
            s.model = v("model").toString();
            s.ariza = v("ariza").toString();
            s.teslimAlinanlar = v("teslim_alinanlar").toString();
            s.yapilanIslem = v("yapilan_islem").toString();
            s.sonuc = v("sonuc").toString();
            s.fiyat = tutarMetni(v("fiyat"));
            s.tahsilat = tutarMetni(v("tahsilat"));
            // is_ is replaced only once the row has been read, so a job that is not found leaves
            // the previous one in place.
            is_ = s;

            // Narrows the list to the job's own account; an account deleted since leaves it empty.
            QSqlQuery c = hazirla(
                QStringLiteral("select id, CARIKODU, CARIADI from cari where id = :id and id > 0"));
            c.bindValue(QStringLiteral(":id"), s.cariId);
            calistir(c);
            qCariList->setQuery(std::move(c));
            return true;
        },
        false);
    if (!bulundu)
        return false;
    // cariSabit_ depends only on whether that one-row query found the account.
    cariSabit_ = qCariList->rowCount() > 0;
    if (!cariSabit_) {
        // The customer is gone: the job is linked again by choosing one.
        is_.cariId = 0;
        cariAra(QString());
    }
    return true;
}

std::optional<Para> TeknikServisIslem::tutarOku(const QString& metin)
{
    // Blank text is a zero amount, not an error.
    if (metin.trimmed().isEmpty())
        return Para();
    // Both parsers must succeed: Para::oku gives the value that is kept, and sayiOku gives the raw
    // number used for the decimals check.
    const std::optional<Para> p = Para::oku(metin.trimmed());
    bool tamam = false;
    const double d = sayiOku(metin, &tamam);
    // Refused when either parse fails or either result is negative.
    if (!p || !tamam || *p < Para() || d < 0)
        return std::nullopt;
    // More than two decimals would be rounded away silently.
    const double kurus = d * 100.0;
    // The tolerance grows with the amount, so the double's own rounding is not taken for a third
    // decimal. 12,34 gives 1234 and passes; 12,345 gives 1234.5 and is refused.
    if (std::fabs(kurus - std::round(kurus)) > 1e-6 * std::max(1.0, std::fabs(kurus)))
        return std::nullopt;
    return p;
}

TeknikServisIslem::Sonuc TeknikServisIslem::kaydet(const ServisIsi& girilen, const QDateTime& simdi)
{
    // Each refusal shows its message and returns the field to focus, with yazildi false and id 0.
    auto reddet = [](const QString& mesaj, Odak odak) {
        bilgiMesaji(mesaj);
        return Sonuc{false, odak, 0};
    };
    // The checks run in this order and the first failure wins, so a form with no customer and no
    // fault text reports only the customer.
    if (girilen.cariId <= 0)
        return reddet(cariSecMesaji, Odak::Cari);
    if (girilen.ariza.trimmed().isEmpty())
        return reddet(arizaMesaji, Odak::Ariza);
    const std::optional<Para> fiyat = tutarOku(girilen.fiyat);
    if (!fiyat)
        return reddet(tutarMesaji, Odak::Fiyat);
    const std::optional<Para> tahsilat = tutarOku(girilen.tahsilat);
    if (!tahsilat)
        return reddet(tutarMesaji, Odak::Tahsilat);

    enum Durum { Yazildi, CariYok, Hata };
    // Starts as the loaded job's id; for a new job it is replaced by the inserted row's id.
    qint64 id = is_.id;
    const Durum d = korumali(
        [&] {
            // The account check and the write share one guard. It is confirmed only after the
            // write, and the CariYok return leaves before onayla.
            IslemKoruyucu koruyucu;
            // The customer may have been deleted since the list was read.
            QSqlQuery c = hazirla(QStringLiteral("select 1 from cari where id = :id and id > 0"));
            c.bindValue(QStringLiteral(":id"), girilen.cariId);
            calistir(c);
            if (!c.next())
                return CariYok;
            // New or existing is decided by the loaded job in is_, not by girilen.id.
            const bool yeniIs = is_.id == 0;
            QSqlQuery q = hazirla(
                yeniIs ? QStringLiteral(
                             "insert into teknikservis (cariid, durum, cihaz, model, kayit_tarihi, "
                             "son_islem_tarih, fiyat, ariza, yapilan_islem, sonuc, "
                             "teslim_alinanlar, tahsilat) values (:cariid, :durum, :cihaz, :model, "
                             ":kayit, :son, :fiyat, :ariza, :yapilan, :sonuc, :teslim, :tahsilat)")
                       : QStringLiteral(
                             "update teknikservis set cariid = :cariid, durum = :durum, "
                             "cihaz = :cihaz, model = :model, kayit_tarihi = :kayit, "
                             "son_islem_tarih = :son, fiyat = :fiyat, ariza = :ariza, "
                             "yapilan_islem = :yapilan, sonuc = :sonuc, "
                             "teslim_alinanlar = :teslim, tahsilat = :tahsilat where id = :id"));
            // A new job starts as "Yeni Kayıt"; an existing one keeps its state unless one of
            // the eight was chosen.
            int durum = 1;
            // For an existing job in state 3, a durum of 0 or 9 keeps 3, while 7 sets 7.
            if (!yeniIs)
                durum = girilen.durum >= 1 && girilen.durum <= ServisDurumu::sayi ? girilen.durum
                                                                                  : is_.durum;
            // For an existing job, the loaded time wins over the entered one. A new job uses the
            // entered time, and simdi when that is invalid.
            QDateTime kayit = girilen.kayitTarihi;
            if (!yeniIs && is_.kayitTarihi.isValid())
                kayit = is_.kayitTarihi;
            if (!kayit.isValid())
                kayit = simdi;
            q.bindValue(QStringLiteral(":cariid"), girilen.cariId);
            q.bindValue(QStringLiteral(":durum"), durum);
            q.bindValue(QStringLiteral(":cihaz"), girilen.cihaz);
            q.bindValue(QStringLiteral(":model"), girilen.model);
            tarihBagla(q, QStringLiteral(":kayit"), kayit);
            tarihBagla(q, QStringLiteral(":son"), simdi);
            // The amounts are bound as their lira value from Para, not as the typed text.
            q.bindValue(QStringLiteral(":fiyat"), fiyat->tl());
            q.bindValue(QStringLiteral(":ariza"), girilen.ariza);
            q.bindValue(QStringLiteral(":yapilan"), girilen.yapilanIslem);
            q.bindValue(QStringLiteral(":sonuc"), girilen.sonuc);
            q.bindValue(QStringLiteral(":teslim"), girilen.teslimAlinanlar);
            q.bindValue(QStringLiteral(":tahsilat"), tahsilat->tl());
            if (!yeniIs)
                q.bindValue(QStringLiteral(":id"), is_.id);
            calistir(q);
            // lastInsertId is read right after the insert, before onayla.
            if (yeniIs)
                id = q.lastInsertId().toLongLong();
            koruyucu.onayla();
            return Yazildi;
        },
        Hata);
    // An account deleted since the list was read is reported the same way as a missing choice.
    if (d == CariYok)
        return reddet(cariSecMesaji, Odak::Cari);
    // A write that did not complete returns a default Sonuc: not written, no focus and no success
    // message.
    if (d != Yazildi)
        return {};
    // Storing the id makes a second kaydet on the same screen update this row instead of inserting
    // another.
    is_.id = id;
    bilgiMesaji(basariliMesaji);
    return {true, Odak::Yok, id};
}
