#!/usr/bin/env python3
"""A stand-in MySQL server on loopback that wants the password in clear text.

    clear-text-server.py LOG [CERT KEY]

Listens on a free port of 127.0.0.1 and prints it on the first line of its
output. Each client is greeted with a handshake, answered, after its login,
with a switch to the clear-text method, and then refused. Without CERT and
KEY it offers no TLS; with them it offers TLS under that certificate. LOG
gets one line for each thing a client did: "connected", "tls" once the
client's TLS is up, "login HEX" with the login packet and "switched HEX"
with what the client sent for the clear-text method. Runs until killed.
"""

import os
import socket
import ssl
import struct
import sys
import threading

LONG_PASSWORD = 0x1
CONNECT_WITH_DB = 0x8
PROTOCOL_41 = 0x200
SSL = 0x800
TRANSACTIONS = 0x2000
SECURE_CONNECTION = 0x8000
MULTI_RESULTS = 0x20000
PLUGIN_AUTH = 0x80000
PLUGIN_AUTH_LENENC = 0x200000

log_lock = threading.Lock()


def log(path, line):
    with log_lock, open(path, "a", encoding="ascii") as out:
        out.write(line + "\n")


def read_exact(conn, count):
    data = b""
    while len(data) < count:
        part = conn.recv(count - len(data))
        if not part:
            raise EOFError
        data += part
    return data


def read_packet(conn):
    head = read_exact(conn, 4)
    length = head[0] | head[1] << 8 | head[2] << 16
    return head[3], read_exact(conn, length)


def write_packet(conn, seq, payload):
    conn.sendall(struct.pack("<I", len(payload))[:3] + bytes([seq & 0xFF]) + payload)


def greeting(tls):
    caps = (LONG_PASSWORD | CONNECT_WITH_DB | PROTOCOL_41 | TRANSACTIONS | SECURE_CONNECTION
            | MULTI_RESULTS | PLUGIN_AUTH | PLUGIN_AUTH_LENENC)
    if tls:
        caps |= SSL
    salt = os.urandom(20).replace(b"\0", b"1")
    return (b"\x0a" + b"5.7.99-stand-in\0" + struct.pack("<I", 7) + salt[:8] + b"\0"
            + struct.pack("<H", caps & 0xFFFF) + b"\x21" + struct.pack("<H", 2)
            + struct.pack("<H", caps >> 16) + bytes([21]) + b"\0" * 10 + salt[8:] + b"\0"
            + b"mysql_native_password\0")


def refusal(seq):
    return seq, b"\xff" + struct.pack("<H", 1045) + b"#28000" + b"Access denied (stand-in)"


def serve(conn, log_path, context):
    try:
        log(log_path, "connected")
        write_packet(conn, 0, greeting(context is not None))
        seq, packet = read_packet(conn)
        caps = struct.unpack("<I", packet[:4])[0] if len(packet) >= 4 else 0
        if context is not None and caps & SSL and len(packet) == 32:
            conn = context.wrap_socket(conn, server_side=True)
            log(log_path, "tls")
            seq, packet = read_packet(conn)
        log(log_path, "login " + packet.hex())
        write_packet(conn, seq + 1, b"\xfe" + b"mysql_clear_password\0")
        seq, packet = read_packet(conn)
        log(log_path, "switched " + packet.hex())
        write_packet(conn, *refusal(seq + 1))
    except (EOFError, OSError, ssl.SSLError) as error:
        log(log_path, "ended " + type(error).__name__)
    finally:
        conn.close()


def main():
    log_path = sys.argv[1]
    context = None
    if len(sys.argv) == 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn, log_path, context), daemon=True).start()


if __name__ == "__main__":
    main()
