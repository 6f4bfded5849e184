#pragma once

#include <QObject>
#include <QString>

class QThread;

// Copies the write-ahead log back into the database file on a connection of its own thread, so
// that no sale waits for a checkpoint: myConn's automatic checkpoint is switched off while one
// runs. A passive checkpoint never blocks the till's writes; it only does what no reader
// prevents and tries again at the next tick. Once an hour it also refreshes the planner's
// statistics (PRAGMA optimize).
class KontrolNoktasi : public QObject
{
    Q_OBJECT
public:
    // Starts on the database that myConn has open; every aralikMs milliseconds.
    explicit KontrolNoktasi(int aralikMs = 2000, QObject* parent = nullptr);
    ~KontrolNoktasi() override;

    // Frames copied by the last checkpoint (for tests); -1 before the first.
    int sonKopyalanan() const;

private:
    QThread* is = nullptr;
    class Isci* isci = nullptr;
};
