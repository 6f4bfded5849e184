#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Finding the scale for the settings window: every candidate port is probed at the same time,
// so twenty silent ports cost the time of one.

struct BulunanTerazi {
    QString port;     // as the settings keep it: "COM3", or a device path
    QByteArray ornek; // what it sent, trimmed
    QString protokol; // the family its frames were read as (as the till reads them); empty: none
};

// "COM1" … "COM20" and the USB and ACM serial devices present that no COM name reaches.
QStringList teraziAdaylari(const QString& aygitKlasoru = QStringLiteral("/dev"));

// Probes the ports: a scale that sends by itself, or answers "$", is found. The first port of
// the list that answered wins; none when nothing answered. Busy or missing ports are passed
// over. Blocks the calling thread for about 1.5 s at most.
std::optional<BulunanTerazi> teraziBul(const QStringList& portlar);

// The settings window's messages for the result.
QString teraziBulMesaji(const std::optional<BulunanTerazi>& sonuc);
