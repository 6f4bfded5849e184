#pragma once

#include "core/sema.h"

#include <QLatin1String>
#include <QMainWindow>

class QLabel;
class QAction;
class QMenu;
class TekKopyaKilidi;

// The main window: owns the connection, runs the start-up and offers the screens the
// subsystems registered (core/ekranKaydi.h). Entries of screens nobody registered are disabled.
class TmainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    // The start-up sequence; false when the program must end (no database, nobody logged in).
    bool FormCreate();
    void skinYukle();
    bool yetkileriAyarla();

    // The lock of this running copy, released before a restart so the new copy can take it.
    void kilitAyarla(TekKopyaKilidi* k) { kilit = k; }

    QLabel* sb = nullptr;           // status bar panel 0
    bool acilistaHizliSatis = true; // the till opens by itself at the first show
    // How long one statement of script.sql may run at start.
    int betikSuresiMs = betikKomutSuresiMs;

    // Menu and button handlers.
    void hizliSatisClick();
    void hizliSatisRaporlariClick();
    void stokKartlariClick();
    void tanimlarClick();
    void cariKartlariClick();
    void musteriListesiClick();
    void alisFaturalariClick();
    void satisFaturalariClick();
    void kasaIslemleriClick();
    void teknikServisClick();
    void hizliSatisButonlariClick();
    void kullaniciAyarlariClick();
    void sirketBilgileriClick();
    void programAyarlariClick();
    void kullaniciDegistirClick();
    void hakkindaClick();
    void yardimClick();
    void yedekleClick();
    void geriYukleClick();
    void uzakBaglantiClick();
    void programiKapatClick();
    // Opens the till modally, maximised; at start behind the wait window.
    void hizliSatisAc(bool beklemeGoster);
    // Asks the vendor's service for a newer version, off the window's thread; when the user
    // takes one and the updater starts, the program ends (the open basket stays stored).
    void guncellemeDenetle();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menuKur();
    QAction* menuEylemi(QMenu* menu, const QString& baslik, void (TmainForm::*isle)(),
                        QLatin1String ekran = {});
    void isMenuleriKur();
    void programMenuleriKur();
    void kapaliKisayollariKur();
    QWidget* butonlariKur();
    // Opens a registered screen after the permission check (none when `yetki` is empty).
    void ekranAc(QLatin1String ad, const QString& yetki = QString());

    bool ilkGosterim = true; // the form's tag: the till opens by itself only once
    bool cikisOnaylandi = false;
    TekKopyaKilidi* kilit = nullptr;
    class KontrolNoktasi* kontrolNoktasi = nullptr;
};
