#include "core/sifre.h"

#include "core/veritabani.h"

#include <QSqlQuery>
#include <QVariant>
#include <sodium.h>

namespace
{
bool sodyumHazir()
{
    static const bool hazir = sodium_init() >= 0;
    return hazir;
}

// Both sides hashed to the same length first, so the comparison takes the same time whatever
// the lengths and contents.
bool esitMetin(const QByteArray& a, const QByteArray& b)
{
    unsigned char ha[crypto_generichash_BYTES], hb[crypto_generichash_BYTES];
    crypto_generichash(ha, sizeof ha, reinterpret_cast<const unsigned char*>(a.constData()),
                       quint64(a.size()), nullptr, 0);
    crypto_generichash(hb, sizeof hb, reinterpret_cast<const unsigned char*>(b.constData()),
                       quint64(b.size()), nullptr, 0);
    return sodium_memcmp(ha, hb, sizeof ha) == 0;
}
} // namespace

bool sifreOzetiMi(const QString& saklanan)
{
    return saklanan.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

QString sifreOzeti(const QString& sifre)
{
    if (!sodyumHazir())
        throw VeritabaniHatasi(QStringLiteral("Şifreleme kitaplığı başlatılamadı."));
    const QByteArray s = sifre.toUtf8();
    char ozet[crypto_pwhash_STRBYTES];
    // The interactive limits: a login at the till stays well under a second.
    if (crypto_pwhash_str(ozet, s.constData(), quint64(s.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw VeritabaniHatasi(QStringLiteral("Şifre için bellek ayrılamadı."));
    return QString::fromLatin1(ozet);
}

bool sifreDogru(const QString& sifre, const QString& saklanan)
{
    if (!sodyumHazir())
        return false;
    const QByteArray s = sifre.toUtf8();
    if (sifreOzetiMi(saklanan)) {
        const QByteArray o = saklanan.toLatin1();
        return crypto_pwhash_str_verify(o.constData(), s.constData(), quint64(s.size())) == 0;
    }
    return esitMetin(s, saklanan.toUtf8());
}

int sifreKontrol(const QString& kullanici, const QString& sifre, bool yoneticiOlmali)
{
    QSqlQuery q(myConn());
    q.prepare(QStringLiteral("select id, pass, admin from user where user= :user order by id"));
    q.bindValue(QStringLiteral(":user"), kullanici);
    calistir(q);
    int bulunan = 0;
    bool duzMetin = false;
    while (q.next() && bulunan == 0) {
        // A user without a password (NULL) never logs in, as with the plain comparison before.
        if (q.value(1).isNull() || (yoneticiOlmali && q.value(2).toInt() != 1))
            continue;
        const QString saklanan = q.value(1).toString();
        if (sifreDogru(sifre, saklanan)) {
            bulunan = q.value(0).toInt();
            duzMetin = !sifreOzetiMi(saklanan);
        }
    }
    q.finish();
    if (duzMetin)
        sifreAyarla(bulunan, sifre);
    return bulunan;
}

void sifreAyarla(int userid, const QString& sifre)
{
    QSqlQuery u(myConn());
    u.prepare(QStringLiteral("update user set pass=:pass where id=:id"));
    u.bindValue(QStringLiteral(":pass"), sifreOzeti(sifre));
    u.bindValue(QStringLiteral(":id"), userid);
    calistir(u);
}
