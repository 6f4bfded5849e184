#pragma once

#include "core/etkilesim.h"

#include <QList>
#include <QPair>
#include <QQueue>
#include <functional>

// Scripted port for tests: answers questions from a queue and records every message.
// It installs itself for its lifetime and puts the previous port back afterwards.
// Strict (`siki`): a question or a dialog that finds no answer queued is a mistake of the test;
// it is reported through `cevapYok` (tests/ortak fails the running test there) and then
// answered as in the lenient mode.
class SenaryoEtkilesim : public Etkilesim
{
public:
    struct Kayit {
        TMesajTipi tip;
        QString metin;
        bool duz = false; // shown through the plain message box
    };

    SenaryoEtkilesim() { onceki = Etkilesim::kur(this); }
    ~SenaryoEtkilesim() override { Etkilesim::kur(onceki); }

    bool siki = false;
    // What was asked without an answer: the question, or the dialog's caption.
    std::function<void(const QString& soru)> cevapYok;

    // Answers for the coming questions, in order; an unexpected question is answered "HAYIR".
    QQueue<bool> cevaplar;
    QList<Kayit> kayitlar;
    // Numbers for the coming numeric dialogs, in order; an unexpected one is cancelled (0).
    // Their captions and prefilled texts are kept apart from the messages above.
    QQueue<double> sayilar;
    QStringList sayiBasliklari;
    QStringList sayiOnMetinleri;

    bool mesaj(const QString& metin, TMesajTipi tip) override
    {
        kayitlar.append({tip, metin});
        if (tip != mtSoru)
            return false;
        if (cevaplar.isEmpty()) {
            eksik(metin);
            return false;
        }
        return cevaplar.dequeue();
    }
    void duzMesaj(const QString& metin) override { kayitlar.append({mtBilgi, metin, true}); }
    void duzHata(const QString& metin) override { kayitlar.append({mtHata, metin, true}); }
    double sayiGir(const QString& baslik, const QString& onMetin) override
    {
        sayiBasliklari << baslik;
        sayiOnMetinleri << onMetin;
        if (sayilar.isEmpty()) {
            eksik(baslik);
            return 0.0;
        }
        return sayilar.dequeue();
    }

    // Return prices for the coming return-price dialogs; the products asked are kept.
    QQueue<double> iadeFiyatlari;
    QList<int> iadeSorulanlar;
    QList<QPair<int, int>> tonlar; // frequency, duration

    double iadeFiyatiSec(int stokId, const QString& stokAdi) override
    {
        iadeSorulanlar << stokId;
        if (iadeFiyatlari.isEmpty()) {
            eksik(stokAdi);
            return 0.0;
        }
        return iadeFiyatlari.dequeue();
    }
    void ton(int frekans, int sureMs) override { tonlar.append({frekans, sureMs}); }

    // The transaction dialogs asked for, in order, and who plays them: the test saves through
    // the dialog's rules there and says whether it did. Without one the dialog is cancelled.
    QList<CariIslemIstegi> cariIslemleri;
    std::function<bool(const CariIslemIstegi&)> cariIslemCevabi;

    bool cariIslemGir(const CariIslemIstegi& istek) override
    {
        cariIslemleri << istek;
        if (!cariIslemCevabi) {
            eksik(istek.baslik);
            return false;
        }
        return cariIslemCevabi(istek);
    }

    QStringList metinler() const
    {
        QStringList l;
        for (const Kayit& k : kayitlar)
            l << k.metin;
        return l;
    }

private:
    void eksik(const QString& soru)
    {
        if (!siki)
            return;
        if (!cevapYok)
            qFatal("Cevabı sıraya konmamış: %s", qUtf8Printable(soru));
        cevapYok(soru);
    }

    Etkilesim* onceki = nullptr;
};
