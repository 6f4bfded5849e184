#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// What the weighing scales at a till send, read frame by frame. Pure functions over bytes: no
// port, no clock, no settings, so anything may be fed to them.
//
// A frame ends at CR, LF or ETX (NAK is a frame of its own, STX starts a new one). Only whole
// frames are read; the bytes after the last terminator are left for the next call, so a read
// that starts in the middle of a frame never takes the tail of it for a weight. Weights come out
// in kilograms whatever unit the scale sent (g, kg, lb, oz, t).
namespace terazi
{

// The scale model of the settings (line 4 of ayarlar.txt). Otomatik recognises every family
// below from the frame itself; a named model reads its own family only.
enum class Model {
    Otomatik,
    CasIstek,
    CasSurekli,
    TemEge,
    Toledo8217,
    MtSics,
    Nci,
    Dibal,
    Dialog06
};

// The model box's items, "Otomatik" first.
QStringList modelAdlari();
// The model of a settings text; empty or unknown: Otomatik (old files say "Cas $" and the like).
Model modelOku(const QString& ad);
QString modelAdi(Model m);
// What is sent to a scale that sends nothing by itself; empty: it is not asked.
QByteArray istek(Model m);

// The family a frame was read as, for the scale finder's report.
enum class Aile { Yok, Cas, Toledo8217, MtSics, Nci, Dialog06, Dibal, Duz };
QString aileAdi(Aile a);

enum class Durum {
    Tamam,    // a stable weight
    Dengesiz, // in motion: the next frame may do
    AsiriYuk, // over capacity
    Eksi,     // negative or under zero
    Hata,     // the scale reports a fault or cannot weigh now
    Bilgi     // a status frame without a weight, nothing wrong in it
};

struct Olcum {
    Durum durum = Durum::Bilgi;
    double kg = 0.0; // set with Tamam only
    Aile aile = Aile::Yok;
};

struct Tarama {
    // The newest complete frame that said something. A status frame with nothing wrong in it
    // does not replace a weight before it (NCI follows every weight with one).
    std::optional<Olcum> son;
    // Bytes up to the end of the last complete frame; the rest may be the start of the next one.
    qsizetype tuketilen = 0;
};

// Reads the complete frames in `tampon`. basiBelli: the buffer starts where a frame starts (after
// a request, or after a line end already read); otherwise whatever comes before the first line
// end is taken for the tail of a frame and skipped.
Tarama tara(QByteArrayView tampon, Model model = Model::Otomatik, bool basiBelli = true);
// One frame, with or without its terminator; none when it is no frame of the model.
std::optional<Olcum> cerceveCoz(QByteArrayView cerceve, Model model = Model::Otomatik);

// What the cashier is told when no weight came for this reason; empty for Tamam.
QString durumMesaji(Durum d);

} // namespace terazi
