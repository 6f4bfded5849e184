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

// The scale model of the settings (line 4 of ayarlar.txt). Otomatik takes only a frame that
// names its own unit (or whose protocol fixes it) and says whether the weight is stable; a bare
// number could be grams or kilograms, so it is a weight only for a model that says which. A
// named model reads its own family only.
enum class Model {
    Otomatik,
    CasIstek,
    CasSurekli,
    TemEge,
    Toledo8217,
    MtSics,
    Nci,
    Dibal,
    Dialog06,
    Digi,    // five digits, grams
    D70,     // "$", stability digit, five digits of grams
    DigiTron // status byte, six characters of kilograms with the point
};

// The model box's items, "Otomatik" first.
QStringList modelAdlari();
// The model of a settings text; empty or unknown: Otomatik (old files say "Cas $" and the like).
Model modelOku(const QString& ad);
QString modelAdi(Model m);
// What is sent to a scale that sends nothing by itself; empty: it is not asked.
QByteArray istek(Model m);

// The family a frame was read as, for the scale finder's report.
enum class Aile {
    Yok,
    Cas,
    Toledo8217,
    MtSics,
    Nci,
    Dialog06,
    Dibal,
    Duz,
    Elzab,
    Digi,
    D70,
    DigiTron
};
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

// One reading's bytes as they arrive, piece by piece, and what they come to so far: the scale
// reading of the till and the tests feed it the same way.
class Okuyucu
{
public:
    // basiBelli: see tara. A reading that listens first joins a stream mid-way.
    explicit Okuyucu(Model model = Model::Otomatik, bool basiBelli = false);
    void ekle(QByteArrayView parca);
    // A request has just gone out and what was collected is dropped. Its answer starts at a frame
    // start, unless the scale was already sending by itself: then it goes on mid-frame.
    void soruldu();
    // The line has gone quiet after a request: an answer without a line end is whole.
    void sustu();
    const std::optional<Olcum>& olcum() const { return olcum_; }
    bool agirlikVar() const { return olcum_ && olcum_->durum == Durum::Tamam; }
    bool bekleyenVar() const { return !tampon.isEmpty(); }

private:
    void al(const std::optional<Olcum>& o);
    Model model;
    QByteArray tampon;
    bool basiBelli;
    // Printable bytes that came before any request; one stray byte (a line settling when the
    // port opens) does not make a scale one that streams.
    int kendiliginden = 0;
    bool soruldu_ = false;
    std::optional<Olcum> olcum_;
};

// What the cashier is told when no weight came for this reason; empty for Tamam.
QString durumMesaji(Durum d);

} // namespace terazi
