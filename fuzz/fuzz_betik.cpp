// The schema updater over a script.sql left beside the program, on an in-memory copy of the
// shipped schema, fresh for every run.
//
// Beyond "no crash, no hang":
// - no transaction is left open, and no document guard;
// - a statement that runs too long is stopped, and then nothing of the script is kept;
// - a run that is not committed leaves the schema exactly as it was;
// - a committed run only adds: every table and column of the schema is still there;
// - the rules alone show no message (the counts are the caller's to show).
#include "core/sema.h"
#include "core/senaryoEtkilesim.h"
#include "core/veritabani.h"
#include "fuzzOrtak.h"

#include <QSet>
#include <QSqlQuery>
#include <sqlite3.h>

namespace
{
// Every table with its columns, "tablo.SUTUN".
QSet<QString> sutunlar()
{
    QSet<QString> s;
    QSqlQuery q(myConn());
    q.exec(QStringLiteral("select m.name, p.name from sqlite_master m, pragma_table_info(m.name) "
                          "p where m.type = 'table'"));
    while (q.next())
        s.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString().toUpper());
    return s;
}

QString ilk; // the schema before any run
QSet<QString> ilkSutunlar;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzBaslat(argc, argv);
    bellekVeritabani();
    ilk = semaMetni();
    ilkSutunlar = sutunlar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    semaGeriYukle();
    SenaryoEtkilesim s;
    GuncellemeSecenekleri secenek;
    // Short, so that a statement without end costs a run a fraction of a second.
    secenek.komutSuresiMs = 100;
    const GuncellemeSonucu r =
        betikUygula(QByteArray(reinterpret_cast<const char*>(veri), qsizetype(boy)), secenek);

    DEGISMEZ(sqlite3_get_autocommit(myConnTutamagi()) != 0);
    DEGISMEZ(!IslemKoruyucu::acikMi());
    DEGISMEZ(r.calisti);
    DEGISMEZ(r.tablo >= 0 && r.sutun >= 0 && r.atlanan >= 0);
    DEGISMEZ(r.durdurulan.isEmpty() || !r.kaydedildi);
    DEGISMEZ(s.kayitlar.isEmpty());
    if (!r.kaydedildi) {
        const QString simdi = semaMetni();
        DEGISMEZ(simdi == ilk, simdi);
    } else {
        const QSet<QString> simdi = sutunlar();
        DEGISMEZ(simdi.contains(ilkSutunlar));
    }
    return 0;
}
