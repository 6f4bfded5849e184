#include "pos/ikinciEkran.h"

#include "core/veritabani.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <algorithm>

namespace IkinciEkran
{
MedyaTuru medyaTuru(const QString& yol)
{
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QLatin1String("jpg") || uzanti == QLatin1String("jpeg") ||
        uzanti == QLatin1String("png") || uzanti == QLatin1String("bmp"))
        return MedyaTuru::Resim;
    if (uzanti == QLatin1String("mp4") || uzanti == QLatin1String("avi") ||
        uzanti == QLatin1String("wmv"))
        return MedyaTuru::Video;
    return MedyaTuru::Yok;
}

QStringList medyaListesi(const QString& klasor)
{
    QDir d(klasor);
    if (!d.exists())
        d.mkpath(QStringLiteral("."));
    QFileInfoList dosyalar = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(dosyalar.begin(), dosyalar.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
    QStringList l;
    for (const QFileInfo& f : dosyalar)
        if (medyaTuru(f.fileName()) != MedyaTuru::Yok)
            l << f.absoluteFilePath();
    return l;
}

int hedefEkran(const QList<QRect>& ekranlar, int satisSolKenar)
{
    if (ekranlar.size() < 2)
        return -1;
    for (int i = 0; i < ekranlar.size(); ++i) {
        const QRect& r = ekranlar.at(i);
        if (satisSolKenar < r.left() || satisSolKenar > r.right())
            return i;
    }
    return 1;
}

QImage resimOku(const QString& yol, const QSize& alan, QString* hata)
{
    QImageReader okuyucu(yol);
    // 64 MB is a 4096 x 4096 picture in full; larger ones are only read scaled by the decoder.
    okuyucu.setAllocationLimit(64);
    const QSize boyut = okuyucu.size();
    // The header is checked before any decoding: only a JPEG decoder reads a picture scaled
    // (down to an eighth a side), every other one needs the whole picture in memory first.
    const qint64 enFazla = qint64(4096) * 4096 * (okuyucu.format() == "jpeg" ? 64 : 1);
    if (boyut.isValid() && qint64(boyut.width()) * boyut.height() > enFazla) {
        if (hata)
            *hata =
                QStringLiteral("Resim çok büyük: %1 x %2").arg(boyut.width()).arg(boyut.height());
        return {};
    }
    if (boyut.isValid() && alan.isValid() && !alan.isEmpty() &&
        (boyut.width() > alan.width() || boyut.height() > alan.height()))
        okuyucu.setScaledSize(boyut.scaled(alan, Qt::KeepAspectRatio));
    QImage resim = okuyucu.read();
    if (resim.isNull()) {
        if (hata)
            *hata = okuyucu.errorString();
        return {};
    }
    // Formats the decoder cannot scale arrive whole: scaled here, still off the window.
    if (alan.isValid() && !alan.isEmpty() &&
        (resim.width() > alan.width() || resim.height() > alan.height()))
        resim = resim.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The format the screen draws without a conversion.
    return resim.convertToFormat(resim.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
} // namespace IkinciEkran

namespace
{
const char* const sepetAlanlari[] = {"adi", "adet", "Fiyat", "Toplam"};
}

void SepetListesi::yenile()
{
    QSqlQuery q(myConn());
    q.setForwardOnly(true);
    // A failed reading leaves the list as it was: the customer's list is never worth a message.
    if (!q.exec(
            QStringLiteral("SELECT adi, adet, Fiyat, Toplam FROM tmpSatis WHERE beklemede = 0")))
        return;
    QVector<QVector<QVariant>> yeni;
    yeni.reserve(satirlar.size() + 1);
    while (q.next())
        yeni.append({q.value(0), q.value(1), q.value(2), q.value(3)});

    const int ortak = int(qMin(yeni.size(), satirlar.size()));
    int ilk = -1, son = -1;
    for (int r = 0; r < ortak; ++r)
        if (yeni.at(r) != satirlar.at(r)) {
            if (ilk < 0)
                ilk = r;
            son = r;
        }
    if (yeni.size() < satirlar.size()) {
        beginRemoveRows({}, int(yeni.size()), int(satirlar.size()) - 1);
        satirlar.resize(yeni.size());
        endRemoveRows();
    }
    for (int r = 0; r < ortak; ++r)
        satirlar[r] = yeni.at(r);
    if (ilk >= 0)
        emit dataChanged(index(ilk, 0), index(son, 3));
    if (yeni.size() > satirlar.size()) {
        beginInsertRows({}, int(satirlar.size()), int(yeni.size()) - 1);
        for (qsizetype r = satirlar.size(); r < yeni.size(); ++r)
            satirlar.append(yeni.at(r));
        endInsertRows();
    }
}

int SepetListesi::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(satirlar.size());
}

int SepetListesi::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant SepetListesi::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return satirlar.at(index.row()).at(index.column());
}

QVariant SepetListesi::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromLatin1(sepetAlanlari[section]);
    return QAbstractTableModel::headerData(section, o, role);
}
