#!/usr/bin/python3
"""Writes the spreadsheets the reader test reads, into the folder given."""
import datetime
import os
import sys
import zipfile

klasor = sys.argv[1]
yol = lambda ad: os.path.join(klasor, ad)

# xlsx: shared strings (one with rich-text runs), an inline string, numbers, a 13-digit
# barcode stored as a number, a date, a boolean, and gaps in rows and columns.
import re

import openpyxl

kitap = openpyxl.Workbook()
s = kitap.active
s["A1"] = "Stok Kodu"
s["B1"] = "Ürün Adı"
s["C1"] = "Barkod"
s["D1"] = "Fiyat"
s["A2"] = "K1"
s["B2"] = "Şeker 1 kg"
s["C2"] = 8690000000012
s["D2"] = 12.5
s["A4"] = "K3"
s["B4"] = "Iğdır Kayısısı"
s["F4"] = datetime.date(2024, 3, 5)
s["E4"] = True
s["D4"] = 40
kitap.save(yol("ham.xlsx"))


# The tools of other shops keep their texts as shared strings, with rich-text runs and
# phonetic runs; openpyxl writes inline strings only. Move two cells to a shared-strings part.
ORTAK = ('<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" '
         'uniqueCount="2"><si><r><rPr><b/></rPr><t xml:space="preserve">Şeker </t></r>'
         '<r><t>1 kg</t></r><rPh sb="0" eb="1"><t>x</t></rPh></si><si><t>Ürün Adı</t></si></sst>')


def duzelt(ad, metin):
    if ad == "xl/worksheets/sheet1.xml":
        metin = re.sub(r'<c r="B2"([^>]*) t="inlineStr"><is><t>[^<]*</t></is></c>',
                       r'<c r="B2"\1 t="s"><v>0</v></c>', metin)
        metin = re.sub(r'<c r="B1"([^>]*) t="inlineStr"><is><t>[^<]*</t></is></c>',
                       r'<c r="B1"\1 t="s"><v>1</v></c>', metin)
    if ad == "[Content_Types].xml":
        metin = metin.replace(
            "</Types>",
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>')
    if ad == "xl/_rels/workbook.xml.rels":
        metin = metin.replace(
            "</Relationships>",
            '<Relationship Id="rIdOrtak" Type="http://schemas.openxmlformats.org/'
            'officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
            "</Relationships>")
    return metin


with zipfile.ZipFile(yol("ham.xlsx")) as giris, zipfile.ZipFile(yol("ornek.xlsx"), "w") as cikis:
    for bilgi in giris.infolist():
        veri = giris.read(bilgi.filename)
        if bilgi.filename.endswith(".xml") or bilgi.filename.endswith(".rels"):
            veri = duzelt(bilgi.filename, veri.decode("utf-8")).encode("utf-8")
        cikis.writestr(bilgi, veri)
    cikis.writestr("xl/sharedStrings.xml", ORTAK)

# xls through xlwt.
import xlwt

x = xlwt.Workbook()
xs = x.add_sheet("Stoklar")
xs.write(0, 0, "İçecek")
xs.write(0, 1, 3.75)
xs.write(1, 0, "Süt")
xs.write(1, 1, 8690000000029)
xs.write(1, 2, datetime.date(2024, 3, 5), xlwt.easyxf(num_format_str="DD.MM.YYYY"))
x.save(yol("ornek.xls"))

# ods: mimetype stored first, repeated columns and rows, a covered cell, and a trailing
# run of a million empty rows that must not be laid out.
icerik = """<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
<office:body><office:spreadsheet><table:table table:name="Sayfa1">
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>Şeftali</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="2"/>
 <table:table-cell office:value-type="float" office:value="2.5"><text:p>2,50</text:p></table:table-cell>
</table:table-row>
<table:table-row table:number-rows-repeated="2">
 <table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
 <table:covered-table-cell/>
 <table:table-cell office:value-type="date" office:date-value="2024-03-05"><text:p>05.03.2024</text:p></table:table-cell>
</table:table-row>
<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
</table:table></office:spreadsheet></office:body></office:document-content>"""
with zipfile.ZipFile(yol("ornek.ods"), "w") as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
    z.writestr("content.xml", icerik, compress_type=zipfile.ZIP_DEFLATED)

# csv: UTF-8 with a byte-order mark and ";", a quoted field with a doubled quote and a line
# break; the Turkish legacy code page with ","; tabs.
with open(yol("utf8.csv"), "wb") as f:
    f.write('\ufeffKod;Ad;Fiyat\r\nK1;"Ayran ""Taze""\r\n200 ml";12,50\r\n'.encode("utf-8"))
with open(yol("cp1254.csv"), "wb") as f:
    f.write("Kod,Ad\nK2,Işık Ğ Ş İ ı ğ ş\n".encode("cp1254"))
with open(yol("sekme.csv"), "wb") as f:
    f.write("a\tb\tc\n1\t\t3\n".encode("utf-8"))
with zipfile.ZipFile(yol("bos.zip"), "w") as z:
    z.writestr("baska.txt", "yok")

# Damaged files: half an xlsx, an xls whose header is followed by garbage, a sheet pointing at
# a shared string that is not there, and an empty sheet.
with open(yol("ornek.xlsx"), "rb") as f:
    butun = f.read()
with open(yol("yarim.xlsx"), "wb") as f:
    f.write(butun[: len(butun) // 2])
with open(yol("bozuk.xls"), "wb") as f:
    f.write(bytes.fromhex("D0CF11E0A1B11AE1") + os.urandom(600))
with zipfile.ZipFile(yol("ornek.xlsx")) as giris, zipfile.ZipFile(yol("tasan.xlsx"), "w") as cikis:
    for bilgi in giris.infolist():
        veri = giris.read(bilgi.filename)
        if bilgi.filename == "xl/worksheets/sheet1.xml":
            veri = veri.replace(b'<c r="B2" t="s"><v>0</v>', b'<c r="B2" t="s"><v>99999</v>')
        cikis.writestr(bilgi, veri)
bos = openpyxl.Workbook()
bos.save(yol("bos.xlsx"))
