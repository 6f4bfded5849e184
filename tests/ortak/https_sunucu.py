#!/usr/bin/python3
"""A small HTTPS service on 127.0.0.1 for the price-pool tests.

  https_sunucu.py <sertifika.pem> <anahtar.pem> <port dosyası> <kayıt dosyası> [dosya klasörü]

GET ?action=fiyat_sor answers by barcode; every POST is appended to the log as
"<path>\t<body>" lines, in arrival order. The update check answers with a package on this
server, at the path named by "user" (user "guncel": no update); /dosya/<ad> serves a file of the folder, /kesik/<ad> half of it, /yok/... a 404 page.
Stops by itself after two minutes.
"""
import http.server
import json
import ssl
import sys
import threading
import urllib.parse

sertifika, anahtar, port_dosyasi, kayit = sys.argv[1:5]
klasor = sys.argv[5] if len(sys.argv) > 5 else "."

CEVAPLAR = {
    "111": {"durum": "OK", "stok_adi": "Çay 1 kg", "fiyatlar": [
        {"satis_fiyat1": 250, "satis_fiyat2": 0, "alis_fiyat": 200.5, "il": "İzmir", "ilce": "Bornova"},
        {"satis_fiyat1": 245.9, "satis_fiyat2": 0, "alis_fiyat": 198, "il": "İzmir", "ilce": "Buca"}]},
    "222": {"durum": "OK", "stok_adi": "Boş", "fiyatlar": []},
    "333": {"durum": "OK", "stok_adi": "Metin", "fiyatlar": [
        {"satis_fiyat1": "12", "satis_fiyat2": "0", "alis_fiyat": "10", "il": "A", "ilce": "B"}]},
}


class Isleyici(http.server.BaseHTTPRequestHandler):
    # Headers and body go out in two writes; with Nagle on, the body would wait for the
    # client's delayed ACK (40 ms a request), which no real service makes it do.
    disable_nagle_algorithm = True
    # Connections kept open between requests, as a real service does: a TLS handshake per
    # request would make the uploads measure the handshakes of this test server.
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def gonder(self, durum, govde, boy=None):
        self.send_response(durum)
        self.send_header("Content-Length", str(len(govde) if boy is None else boy))
        self.end_headers()
        self.wfile.write(govde)

    def do_GET(self):
        yol = urllib.parse.urlparse(self.path).path
        if yol.startswith("/guncelleme_kontrol.php"):
            with open(kayit, "a", encoding="utf-8") as f:
                f.write("GET " + self.path + "\n")
            paket = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query).get("user", [""])[0]
            if paket == "guncel":
                return self.gonder(200, b"DURUM:GUNCEL|VERSIYON:|URL:|MESAJ:")
            adres = "https://127.0.0.1:%d/%s" % (self.server.server_address[1], paket)
            return self.gonder(200, ("DURUM:GUNCELLEME_VAR|VERSIYON: 2.0 |URL:%s|MESAJ:Yeni sürüm"
                                     % adres).encode("utf-8"))
        if yol.startswith("/dosya/") or yol.startswith("/kesik/"):
            import os
            import shutil
            ad = os.path.basename(yol)
            try:
                f = open(os.path.join(klasor, ad), "rb")
            except OSError:
                return self.gonder(404, b"<html>yok</html>")
            with f:
                boy = os.fstat(f.fileno()).st_size
                if yol.startswith("/kesik/"):
                    # Says the whole length, sends half and hangs up.
                    self.close_connection = True
                    return self.gonder(200, f.read(boy // 2), boy=boy)
                self.send_response(200)
                self.send_header("Content-Length", str(boy))
                self.end_headers()
                # Streamed, so a package of hundreds of MB is served at the speed of the line.
                shutil.copyfileobj(f, self.wfile, 1 << 20)
            return
        q = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        cevap = CEVAPLAR.get(q.get("barkod", [""])[0])
        if q.get("barkod", [""])[0] == "444":
            govde = b"<html>bakimda</html>"
        elif cevap is None:
            return self.gonder(404, b"")
        else:
            govde = json.dumps(cevap).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(govde)))
        self.end_headers()
        self.wfile.write(govde)

    def do_POST(self):
        uzunluk = int(self.headers.get("Content-Length", "0"))
        govde = self.rfile.read(uzunluk).decode("utf-8")
        with open(kayit, "a", encoding="utf-8") as f:
            f.write(self.path + "\t" + self.headers.get("Content-Type", "") + "\t" + govde + "\n")
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"OK")


sunucu = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Isleyici)
baglam = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
baglam.load_cert_chain(sertifika, anahtar)
sunucu.socket = baglam.wrap_socket(sunucu.socket, server_side=True)
with open(port_dosyasi, "w") as f:
    f.write(str(sunucu.server_address[1]))
threading.Timer(120, sunucu.shutdown).start()
sunucu.serve_forever()
