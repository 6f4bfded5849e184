#!/usr/bin/python3
"""A small HTTPS service on 127.0.0.1 for the price-pool tests.

  https_sunucu.py <sertifika.pem> <anahtar.pem> <port dosyası> <kayıt dosyası>

GET ?action=fiyat_sor answers by barcode; every POST is appended to the log as
"<path>\t<body>" lines, in arrival order. Stops by itself after two minutes.
"""
import http.server
import json
import ssl
import sys
import threading
import urllib.parse

sertifika, anahtar, port_dosyasi, kayit = sys.argv[1:5]

CEVAPLAR = {
    "111": {"durum": "OK", "stok_adi": "Çay 1 kg", "fiyatlar": [
        {"satis_fiyat1": 250, "satis_fiyat2": 0, "alis_fiyat": 200.5, "il": "İzmir", "ilce": "Bornova"},
        {"satis_fiyat1": 245.9, "satis_fiyat2": 0, "alis_fiyat": 198, "il": "İzmir", "ilce": "Buca"}]},
    "222": {"durum": "OK", "stok_adi": "Boş", "fiyatlar": []},
    "333": {"durum": "OK", "stok_adi": "Metin", "fiyatlar": [
        {"satis_fiyat1": "12", "satis_fiyat2": "0", "alis_fiyat": "10", "il": "A", "ilce": "B"}]},
}


class Isleyici(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        q = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query)
        cevap = CEVAPLAR.get(q.get("barkod", [""])[0])
        if q.get("barkod", [""])[0] == "444":
            govde = b"<html>bakimda</html>"
        elif cevap is None:
            self.send_response(404)
            self.end_headers()
            return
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
