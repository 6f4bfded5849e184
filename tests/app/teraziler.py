#!/usr/bin/python3
"""Three scales on pseudo-terminals for the scale finder test: one that streams its weight,
one that answers only "$", and one that never says anything. Prints the three device names,
one a line, and serves them until killed (or for two minutes)."""
import os
import select
import sys
import time
import tty

ciftler = [os.openpty() for _ in range(3)]
for ana, yan in ciftler:
    tty.setraw(yan)
print("\n".join(os.ttyname(yan) for _, yan in ciftler), flush=True)
surekli, istekli, sessiz = (ana for ana, _ in ciftler)
son = time.time() + 120
while time.time() < son:
    try:
        os.write(surekli, b"ST,GS,  1.234kg\r\n")
    except OSError:
        pass
    hazir, _, _ = select.select([istekli, sessiz], [], [], 0.05)
    for f in hazir:
        try:
            veri = os.read(f, 64)
        except OSError:
            continue
        if f == istekli and b"$" in veri:
            os.write(istekli, b"  0.750 kg \r\n")
