#pragma once

#include "core/para.h"
#include "reports/rapor.h"
#include "reports/raporVeriSeti.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QSqlQueryModel;
class SayfaliModel;

// The eight states of a repair job, stored as 1 to 8 in teknikservis.durum. The list query, the
// state boxes, the pop-up menu, the row colours and the entry screen's box all take them from
// here, in this order.
namespace ServisDurumu
{
inline constexpr int sayi = 8;
const QStringList& adlar();
// The name of a state; empty outside 1 to 8.
QString ad(int durum);
// The number of a name; 0 when it is none of the eight.
int no(const QString& ad);
// A row's background; invalid (no colour) outside 1 to 8. "Onay Bekleyen" takes the selection
// colour of the platform.
QColor renk(int durum);
} // namespace ServisDurumu

// What the filter bar asks for.
struct ServisFiltresi {
    QDate tarih1, tarih2;
    // The ticked state boxes, 1 to 8; none ticked lists every state.
    QList<int> durumlar = {1, 2, 3, 4, 5, 6, 7, 8};
    QString musteriAdi; // part of the customer's name
    QString bilgi;      // part of the device, model, fault, work done or result
};

// A date range as the list reads it: the start day from 00:00:00.000, the end day to its last
// millisecond.
struct ServisAraligi {
    QDate bas, son;
    QDateTime basZamani() const;
    QDateTime sonZamani() const;
};

// The quick ranges at a given now: today, the last 168 hours, one calendar month back. The
// start is the day the moment falls on.
namespace HizliAralik
{
ServisAraligi bugun(const QDateTime& simdi);
ServisAraligi sonHafta(const QDateTime& simdi);
ServisAraligi sonAy(const QDateTime& simdi);
} // namespace HizliAralik

// The service job list without its window: the list of a period (qTekServis), the state change,
// the deletion and the acceptance receipt of one job.
class TeknikServis : public QObject
{
    Q_OBJECT
public:
    static const QString sablonYolu; // "Raporlar\teknik_servis_fis.fr3"

    explicit TeknikServis(QObject* parent = nullptr);

    // The grid's columns (id, cari_adi, durumu, cihaz, the dates, fiyat, tahsilat, bakiye) and
    // cariid, durum; ten years of a repair shop are read off the window's thread a page at a
    // time.
    SayfaliModel* model() const { return model_; }
    // The statement of a filter: the date range, then the state, name and text conditions. The
    // texts are bound, never written into it.
    static QString sorgu(const ServisFiltresi& f);
    // Lists the jobs of the filter (the same filter again keeps the current row in place). A
    // reversed range lists nothing.
    void listele(const ServisFiltresi& f);

    // "Durum Değiştir": the question, then only durum of the job changes. True when changed.
    static bool durumDegistir(qint64 id, const QString& durumAdi);
    // "Sil": a job with a result note is refused; otherwise the question, then the row goes.
    // True when deleted.
    static bool sil(qint64 id);

    // The acceptance receipt (frxFis over frxDBCari, the list's columns of one job) and the
    // shop's name and address (frxDBfirma). fisAc reads the job; false when it is gone.
    TRapor frxFis;
    RaporVeriSeti frxDBCari;
    RaporVeriSeti frxDBfirma;
    bool fisAc(qint64 id);
    void fisKapat();
    // The receipt used when the template file is missing.
    static RaporSablonu yerlesikFis();

private:
    SayfaliModel* model_ = nullptr;
};

// A job as the entry screen shows and saves it.
struct ServisIsi {
    qint64 id = 0; // 0: a new job
    qint64 cariId = 0;
    int durum = 1;
    QDateTime kayitTarihi;
    QString cihaz, model, ariza, teslimAlinanlar, yapilanIslem, sonuc;
    QString fiyat, tahsilat; // as typed, "1.500,50"; empty is 0
};

// The job entry screen without its window: the customer list and its search, loading a job,
// the checks and the one write of "Kaydet".
class TeknikServisIslem : public QObject
{
    Q_OBJECT
public:
    static const QString cariSecMesaji;  // "Lütfen Müşteri Cari Seçiniz.."
    static const QString arizaMesaji;    // "Lütfen Şikayet Arıza Kısmını Doldurunuz.."
    static const QString tutarMesaji;    // "Lütfen geçerli bir tutar giriniz.."
    static const QString basariliMesaji; // "Kayıt Başarılı.."

    explicit TeknikServisIslem(QObject* parent = nullptr);

    // qCariList: id, CARIKODU, CARIADI of the accounts with a positive id.
    QSqlQueryModel* cariListesi() const { return qCariList; }
    // Lists the accounts whose name contains the text (Turkish letter case ignored; every
    // account when it is blank), reading the first rows only. Row of the first match, -1 when
    // none.
    int cariAra(const QString& metin);
    // Row of an account in the list, -1 when it is not listed.
    int cariSatiri(qint64 cariId) const;
    qint64 cariIdSatirda(int satir) const;

    // A new job at this moment: state 1, registered now, every customer listed.
    void yeniKayit(const QDateTime& simdi);
    // An existing job: its values and only its customer listed. A job whose customer is gone
    // lists every customer with none chosen (cariSecili false). False when the job is gone.
    bool duzenlemeIcinAc(qint64 id);
    bool yeni() const { return is_.id == 0; }
    // Whether the job's customer is fixed (an existing job with its customer).
    bool cariSabit() const { return cariSabit_; }
    const ServisIsi& is() const { return is_; }

    enum class Odak { Yok, Cari, Ariza, Fiyat, Tahsilat };
    struct Sonuc {
        bool yazildi = false;
        Odak odak = Odak::Yok;
        qint64 id = 0;
    };
    // The checks in order, then one INSERT (new) or one UPDATE by id: durum, the dates and the
    // typed columns. kayitTarihi of an existing job stays as loaded; son_islem_tarih = simdi.
    Sonuc kaydet(const ServisIsi& girilen, const QDateTime& simdi);

    // An amount as typed: empty is 0; none for a text that is not an amount, a negative one or
    // one with more than two decimals.
    static std::optional<Para> tutarOku(const QString& metin);

private:
    QSqlQueryModel* qCariList = nullptr;
    ServisIsi is_;
    bool cariSabit_ = false;
    QString arama;
};
