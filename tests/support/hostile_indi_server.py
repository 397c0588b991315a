#!/usr/bin/env python3
"""A hostile INDI server for the telescope tests: one mount that says what a test asks of it.

    hostile_indi_server.py PORT SCENARIO [ARGUMENT]

Listens on 127.0.0.1:PORT for one client, offers one mount, and then plays SCENARIO:

  markup      the device name, a property's label and a driver message carry markup
              (<b>, <img src=ARGUMENT>)
  flood       100000 position reports as fast as the socket takes them, the last one at
              3h15m, +42.5 deg, then "fertig" as a message
  impossible  a good place (5h, +20 deg), then impossible ones (nan, inf, +-1e308, 25 h, 91,
              -100 deg), then "fertig"
  oversize    a message of 2 MB, an unknown element nested 2000 deep, a report of a property
              never defined, then "fertig"
  delete      a good place, then on the client's word (any new...Vector it sends after the
              mount is connected) the coordinate property is deleted; ARGUMENT "device" deletes
              the whole device instead
  hangup      hangs up (a reset) as soon as the client sends a new...Vector after connecting

Standard library only. Every loop is bounded: the whole run ends after 30 s whatever happens,
and the server ends when the client hangs up.
"""

import socket
import struct
import sys
import time
from xml.sax.saxutils import quoteattr, escape

DEADLINE = time.monotonic() + 30.0
MOUNT = "Feindliche Montierung"


def left():
    return max(0.0, DEADLINE - time.monotonic())


class Client:
    def __init__(self, connection):
        self.connection = connection
        self.received = b""

    def send(self, text):
        data = text.encode("utf-8")
        self.connection.settimeout(max(0.1, left()))
        self.connection.sendall(data)

    def wait_for(self, marker):
        """Reads until `marker` was received; False when the client hung up or time ran out."""
        while marker not in self.received:
            if left() <= 0:
                return False
            self.connection.settimeout(max(0.1, min(1.0, left())))
            try:
                chunk = self.connection.recv(65536)
            except socket.timeout:
                continue
            if not chunk:
                return False
            self.received += chunk
        self.received = self.received.split(marker, 1)[1]
        return True

    def drain_until_closed(self):
        while left() > 0:
            self.connection.settimeout(max(0.1, min(1.0, left())))
            try:
                if not self.connection.recv(65536):
                    return
            except socket.timeout:
                continue
            except OSError:
                return


def define_mount(client, device, label):
    d = quoteattr(device)
    client.send(
        f"<defTextVector device={d} name=\"DRIVER_INFO\" label={quoteattr(label)} group=\"Info\" "
        f"state=\"Idle\" perm=\"ro\" timeout=\"0\">\n"
        f"<defText name=\"DRIVER_NAME\" label={quoteattr(label)}>{escape(device)}</defText>\n"
        f"<defText name=\"DRIVER_INTERFACE\" label=\"Interface\">5</defText>\n"
        f"</defTextVector>\n"
        f"<defSwitchVector device={d} name=\"CONNECTION\" label={quoteattr(label)} group=\"Main\" "
        f"state=\"Idle\" perm=\"rw\" rule=\"OneOfMany\" timeout=\"60\">\n"
        f"<defSwitch name=\"CONNECT\" label=\"Connect\">Off</defSwitch>\n"
        f"<defSwitch name=\"DISCONNECT\" label=\"Disconnect\">On</defSwitch>\n"
        f"</defSwitchVector>\n"
        f"<defNumberVector device={d} name=\"EQUATORIAL_EOD_COORD\" label={quoteattr(label)} "
        f"group=\"Main\" state=\"Ok\" perm=\"rw\" timeout=\"60\">\n"
        f"<defNumber name=\"RA\" label=\"RA\" format=\"%10.6m\" min=\"0\" max=\"24\" step=\"0\">5</defNumber>\n"
        f"<defNumber name=\"DEC\" label=\"DEC\" format=\"%10.6m\" min=\"-90\" max=\"90\" step=\"0\">20</defNumber>\n"
        f"</defNumberVector>\n")


def place(device, ra, dec):
    return (f"<setNumberVector device={quoteattr(device)} name=\"EQUATORIAL_EOD_COORD\" state=\"Ok\">"
            f"<oneNumber name=\"RA\">{ra}</oneNumber><oneNumber name=\"DEC\">{dec}</oneNumber>"
            f"</setNumberVector>\n")


def message(device, text):
    return (f"<message device={quoteattr(device)} timestamp=\"2026-12-17T08:11:00\" "
            f"message={quoteattr(text)}/>\n")


def connected(client, device):
    """Waits for the client to connect the mount; then reports a first place."""
    if not client.wait_for(b"CONNECTION"):
        return False
    client.send(place(device, 5, 20))
    return True


def play(client, scenario, argument):
    device = MOUNT
    label = "Montierung"
    if scenario == "markup":
        device = f"<b>Fett</b><img src=\"{argument}\">"
        label = f"<img src=\"{argument}\"><b>Etikett</b>"
    if not client.wait_for(b"getProperties"):
        return
    define_mount(client, device, label)
    if not connected(client, device):
        return
    if scenario == "hangup":
        if client.wait_for(b"new"):
            client.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            client.connection.close()
        return
    if scenario == "markup":
        client.send(message(device, f"[WARNING] <img src=\"{argument}\"> und <b>fett</b>"))
    elif scenario == "flood":
        batch = []
        for i in range(100000):
            ra = (i * 0.0007) % 24.0 if i < 99999 else 3.25
            dec = ((i * 0.003) % 170.0) - 85.0 if i < 99999 else 42.5
            batch.append(place(device, ra, dec))
            if len(batch) == 1000:
                client.send("".join(batch))
                batch = []
        client.send("".join(batch))
        client.send(message(device, "fertig"))
    elif scenario == "impossible":
        for ra, dec in (("nan", "20"), ("5", "nan"), ("inf", "20"), ("5", "-inf"), ("1e308", "20"),
                        ("5", "-1e308"), ("25", "20"), ("5", "91"), ("5", "-100")):
            client.send(place(device, ra, dec))
        client.send(message(device, "fertig"))
    elif scenario == "oversize":
        client.send(message(device, "x" * (2 << 20)))
        client.send("<nest>" * 2000 + "</nest>" * 2000 + "\n")
        client.send(f"<setNumberVector device={quoteattr(device)} name=\"NIRGENDS\" state=\"Ok\">"
                    "<oneNumber name=\"RA\">1</oneNumber></setNumberVector>\n")
        client.send(message(device, "fertig"))
    elif scenario == "delete":
        if client.wait_for(b"new"):
            if argument == "device":
                client.send(f"<delProperty device={quoteattr(device)}/>\n")
            else:
                client.send(f"<delProperty device={quoteattr(device)} name=\"EQUATORIAL_EOD_COORD\"/>\n")
    client.drain_until_closed()


def main():
    port = int(sys.argv[1])
    scenario = sys.argv[2]
    argument = sys.argv[3] if len(sys.argv) > 3 else ""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(1)
    print("listening", flush=True)
    listener.settimeout(left())
    try:
        connection, _ = listener.accept()
    except socket.timeout:
        return
    listener.close()
    try:
        play(Client(connection), scenario, argument)
    except OSError:
        pass  # the client hung up: nothing more to say


if __name__ == "__main__":
    main()
