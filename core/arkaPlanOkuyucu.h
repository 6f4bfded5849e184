#pragma once

#include <QAtomicInt>
#include <QObject>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class QThread;
class VeritabaniHatasi;

// Reads for a window that keeps painting while they run (totals and charts over years of
// documents): each job runs on this reader's thread with a read-only connection of its own to
// the open database, and its answer comes back on the window's thread. A newer job stops the
// running one and its answer is dropped; so does the reader going away with its window.
class ArkaPlanOkuyucu : public QObject
{
    Q_OBJECT
public:
    explicit ArkaPlanOkuyucu(QObject* parent = nullptr);
    ~ArkaPlanOkuyucu() override;

    // 'is' runs on the worker with its connection; 'bitince' on this object's thread with what
    // it gave, or 'hataOlunca' there with the database error that stopped it.
    template <class T>
    void oku(std::function<T(const QSqlDatabase&)> is, std::function<void(const T&)> bitince,
             std::function<void(const VeritabaniHatasi&)> hataOlunca)
    {
        auto sonuc = std::make_shared<T>();
        baslat([is = std::move(is), sonuc](const QSqlDatabase& db) { *sonuc = is(db); },
               [bitince = std::move(bitince), sonuc] { bitince(*sonuc); }, std::move(hataOlunca));
    }

    bool calisiyor() const { return calisiyor_; }
    // Waits (the window painting, user input held back) until the latest job's answer has
    // been handled. For rules that need it before they go on, and for tests. False on time-out.
    bool bekle(int ms = 30000);

signals:
    void calisiyorDegisti(bool calisiyor);

private:
    void baslat(std::function<void(const QSqlDatabase&)> is, std::function<void()> bitince,
                std::function<void(const VeritabaniHatasi&)> hataOlunca);
    void durumDegisti(bool calisiyor);
    static int durdurulsunMu(void* p);

    QThread* thread;
    QObject* isci; // lives on the thread
    const QString ad;
    QAtomicInt nesil{0};
    QAtomicInt calisan{0}; // the job the worker runs
    bool calisiyor_ = false;
};
