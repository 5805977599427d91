#!/usr/bin/env bash
# A throwaway MariaDB server for the tests, on a free loopback port.
#
#   mariadb-fixture.sh start DIR   installs a data folder in DIR, starts the
#                                  server, creates the course database with
#                                  the tables of course-database.sql and two
#                                  users, and writes DIR/installation.ini (the
#                                  program's account: SELECT on COURSE,
#                                  ADDRESS and COURSECARDS, INSERT on UPLOADS)
#                                  and DIR/checker.ini (the tests' own: fills,
#                                  reads and empties the tables), and two web
#                                  accounts made from golf/online/sql/
#                                  web-account.sql (database and user of one
#                                  name) in DIR/webaccount.ini; beside it a
#                                  second server with TLS (a CA and server
#                                  certificate made by openssl in DIR/tls,
#                                  and a CA that signed nothing) whose one
#                                  account may only connect encrypted, in
#                                  DIR/tls.ini; the CA also signed a
#                                  certificate for another host name,
#                                  DIR/tls/elsewhere-cert.pem
#   mariadb-fixture.sh stop DIR    stops the servers and removes DIR
#
# Nothing listens beyond 127.0.0.1 and no account reaches past loopback.
set -euo pipefail

schema="$(cd "$(dirname "$0")" && pwd)/course-database.sql"

action=${1:?usage: $0 start|stop DIR}
dir=${2:?usage: $0 start|stop DIR}
# The server resolves relative paths against its own folder.
case "$dir" in
/*) ;;
*) dir="$PWD/$dir" ;;
esac

find_program() {
    local name
    for name in "$@"; do
        if command -v "$name" >/dev/null 2>&1; then
            command -v "$name"
            return 0
        fi
        if [ -x "/usr/sbin/$name" ]; then
            echo "/usr/sbin/$name"
            return 0
        fi
    done
    echo "none of $* found; install mariadb-server and mariadb-client" >&2
    return 1
}

server=$(find_program mariadbd mysqld)
installer=$(find_program mariadb-install-db mysql_install_db)
client=$(find_program mariadb mysql)
admin=$(find_program mariadb-admin mysqladmin)

socket="$dir/mysqld.sock"
tls_socket="$dir/tls.sock"

# mariadbd refuses to run as root unless told to, and then needs no chown.
user_args=()
if [ "$(id -u)" -eq 0 ]; then
    user_args=(--user=root)
fi

# stop_server NAME: the server with the socket and pid file NAME.sock and
# NAME.pid in DIR.
stop_server() {
    local name=$1
    if [ -S "$dir/$name.sock" ]; then
        "$admin" --no-defaults --socket="$dir/$name.sock" --user=root shutdown >/dev/null 2>&1 || true
    fi
    if [ -f "$dir/$name.pid" ]; then
        local pid
        pid=$(cat "$dir/$name.pid")
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
    fi
}

stop_servers() {
    stop_server mysqld
    stop_server tls
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

random_secret() {
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n'
}

# The tests' data is small: a small buffer pool and redo log start fast. A
# benchmark sets the server's own defaults (128M and 96M) through these.
buffer_pool=${FV_MARIADB_BUFFER_POOL:-16M}
log_file=${FV_MARIADB_LOG_FILE:-8M}

# start_server NAME DATA PORT [OPTION...]: a server on the data folder DATA
# with the socket, pid file and log NAME.sock, NAME.pid and NAME-error.log in
# DIR, ready when this returns true.
start_server() {
    local name=$1 data=$2 port=$3
    shift 3
    rm -f "$dir/$name.pid" "$dir/$name.sock"
    mkdir -p "$dir/$name-tmp"
    "$server" --no-defaults "${user_args[@]}" \
        --datadir="$data" --tmpdir="$dir/$name-tmp" --socket="$dir/$name.sock" --pid-file="$dir/$name.pid" \
        --log-error="$dir/$name-error.log" --port="$port" --bind-address=127.0.0.1 --skip-networking=0 \
        --skip-name-resolve --innodb-buffer-pool-size="$buffer_pool" --innodb-log-file-size="$log_file" \
        --max-connections=50 --connect-timeout=5 "$@" </dev/null >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 1 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
        if "$admin" --no-defaults --socket="$dir/$name.sock" --user=root ping >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    return 1
}

# start_on_free_port NAME DATA [OPTION...]: prints the port it started on.
start_on_free_port() {
    local name=$1 data=$2 port
    shift 2
    for _ in $(seq 1 10); do
        port=$((20000 + RANDOM % 40000))
        port_in_use "$port" && continue
        if start_server "$name" "$data" "$port" "$@"; then
            echo "$port"
            return 0
        fi
    done
    echo "the MariaDB server $name did not start:" >&2
    tail -n 30 "$dir/$name-error.log" >&2 || true
    return 1
}

# A CA, a server certificate for 127.0.0.1 that it signed, one for another
# host name it signed, and another CA; elliptic-curve keys, made in no time.
make_certificates() {
    local tls=$dir/tls
    local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
    mkdir -p "$tls"
    openssl req -x509 "${ec[@]}" -keyout "$tls/ca-key.pem" -out "$tls/ca.pem" -days 2 \
        -subj "/CN=Fairvale test CA" 2>/dev/null
    openssl req -x509 "${ec[@]}" -keyout "$tls/wrong-ca-key.pem" -out "$tls/wrong-ca.pem" -days 2 \
        -subj "/CN=Fairvale other CA" 2>/dev/null
    openssl req "${ec[@]}" -keyout "$tls/server-key.pem" -out "$tls/server.csr" \
        -subj "/CN=127.0.0.1" 2>/dev/null
    printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >"$tls/server.ext"
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca-key.pem" \
        -set_serial "0x$(random_secret)" -days 2 -extfile "$tls/server.ext" \
        -out "$tls/server-cert.pem" 2>/dev/null
    openssl req "${ec[@]}" -keyout "$tls/elsewhere-key.pem" -out "$tls/elsewhere.csr" \
        -subj "/CN=elsewhere.invalid" 2>/dev/null
    printf 'subjectAltName=DNS:elsewhere.invalid\nbasicConstraints=CA:FALSE\n' >"$tls/elsewhere.ext"
    openssl x509 -req -in "$tls/elsewhere.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca-key.pem" \
        -set_serial "0x$(random_secret)" -days 2 -extfile "$tls/elsewhere.ext" \
        -out "$tls/elsewhere-cert.pem" 2>/dev/null
    chmod 600 "$tls"/*-key.pem
}

case "$action" in
start)
    if [ -d "$dir" ]; then
        stop_servers
        rm -rf "$dir"
    fi
    # Only this user reaches the folder, and so root's socket in it.
    mkdir -p "$dir"
    chmod 700 "$dir"
    mkdir -p "$dir/data"
    "$installer" --no-defaults "${user_args[@]}" --auth-root-authentication-method=normal \
        --skip-test-db --datadir="$dir/data" >"$dir/install.log" 2>&1 \
        || { cat "$dir/install.log" >&2; exit 1; }
    # The TLS server starts from a copy of the fresh data folder, beside the
    # first one.
    cp -a "$dir/data" "$dir/tls-data"
    make_certificates
    start_on_free_port tls "$dir/tls-data" --ssl-ca="$dir/tls/ca.pem" \
        --ssl-cert="$dir/tls/server-cert.pem" --ssl-key="$dir/tls/server-key.pem" >"$dir/tls.port" &
    tls_job=$!
    started=$(start_on_free_port mysqld "$dir/data") || { wait "$tls_job" || true; stop_servers; exit 1; }
    wait "$tls_job" || { stop_servers; exit 1; }
    tls_port=$(cat "$dir/tls.port")

    upload_secret=$(random_secret)
    check_secret=$(random_secret)
    "$client" --no-defaults --socket="$socket" --user=root <<SQL
DELETE FROM mysql.global_priv WHERE User = 'root' AND Host <> 'localhost';
DELETE FROM mysql.global_priv WHERE User = '';
FLUSH PRIVILEGES;
CREATE DATABASE fairvale_QZ CHARACTER SET utf8mb4;
USE fairvale_QZ;
SOURCE $schema;
CREATE USER 'fairvale_upload'@'127.0.0.1' IDENTIFIED BY '$upload_secret';
GRANT SELECT ON fairvale_QZ.COURSE TO 'fairvale_upload'@'127.0.0.1';
GRANT SELECT ON fairvale_QZ.ADDRESS TO 'fairvale_upload'@'127.0.0.1';
GRANT SELECT ON fairvale_QZ.COURSECARDS TO 'fairvale_upload'@'127.0.0.1';
GRANT INSERT ON fairvale_QZ.UPLOADS TO 'fairvale_upload'@'127.0.0.1';
CREATE USER 'fairvale_check'@'127.0.0.1' IDENTIFIED BY '$check_secret';
GRANT SELECT, INSERT, DELETE ON fairvale_QZ.COURSE TO 'fairvale_check'@'127.0.0.1';
GRANT SELECT, INSERT, DELETE ON fairvale_QZ.ADDRESS TO 'fairvale_check'@'127.0.0.1';
GRANT SELECT, INSERT, DELETE ON fairvale_QZ.COURSECARDS TO 'fairvale_check'@'127.0.0.1';
GRANT SELECT, DELETE ON fairvale_QZ.UPLOADS TO 'fairvale_check'@'127.0.0.1';
FLUSH PRIVILEGES;
SQL
    umask 077
    cat >"$dir/installation.ini" <<INI
[CourseDatabase]
host=127.0.0.1:$started
user=fairvale_upload
password=$upload_secret
[Timeouts]
connect=3
read=10
write=10
INI
    cat >"$dir/checker.ini" <<INI
[CourseDatabase]
host=127.0.0.1:$started
user=fairvale_check
password=$check_secret
INI
    # The web accounts: one whole, one with a table short of a column and
    # another that cannot roll back.
    web_sql="$(cd "$(dirname "$0")/../.." && pwd)/golf/online/sql/web-account.sql"
    web_secret=$(random_secret)
    short_secret=$(random_secret)
    "$client" --no-defaults --socket="$socket" --user=root <<SQL
CREATE DATABASE fairvale_web CHARACTER SET utf8mb4;
CREATE USER 'fairvale_web'@'127.0.0.1' IDENTIFIED BY '$web_secret';
GRANT SELECT, INSERT, DELETE ON fairvale_web.* TO 'fairvale_web'@'127.0.0.1';
CREATE DATABASE fairvale_webshort CHARACTER SET utf8mb4;
CREATE USER 'fairvale_webshort'@'127.0.0.1' IDENTIFIED BY '$short_secret';
GRANT SELECT, INSERT, DELETE ON fairvale_webshort.* TO 'fairvale_webshort'@'127.0.0.1';
FLUSH PRIVILEGES;
SQL
    "$client" --no-defaults --socket="$socket" --user=root fairvale_web <"$web_sql"
    "$client" --no-defaults --socket="$socket" --user=root fairvale_webshort <"$web_sql"
    "$client" --no-defaults --socket="$socket" --user=root fairvale_webshort \
        -e "ALTER TABLE WEBCOURSEEMAIL DROP COLUMN EMAIL; ALTER TABLE WEBCOURSEPRO ENGINE=MyISAM;"
    cat >"$dir/webaccount.ini" <<INI
[WebAccount]
host=127.0.0.1:$started
account=fairvale_web
password=$web_secret
shortAccount=fairvale_webshort
shortPassword=$short_secret
[Timeouts]
connect=3
read=10
write=10
INI
    tls_secret=$(random_secret)
    "$client" --no-defaults --socket="$tls_socket" --user=root <<SQL
DELETE FROM mysql.global_priv WHERE User = 'root' AND Host <> 'localhost';
DELETE FROM mysql.global_priv WHERE User = '';
FLUSH PRIVILEGES;
CREATE DATABASE fairvale_tls CHARACTER SET utf8mb4;
USE fairvale_tls;
SOURCE $schema;
CREATE USER 'fairvale_tls'@'127.0.0.1' IDENTIFIED BY '$tls_secret' REQUIRE SSL;
GRANT SELECT ON fairvale_tls.* TO 'fairvale_tls'@'127.0.0.1';
FLUSH PRIVILEGES;
SQL
    # The CA paths are relative to the settings file's folder.
    cat >"$dir/tls.ini" <<INI
[CourseDatabase]
host=127.0.0.1:$tls_port
database=fairvale_tls
user=fairvale_tls
password=$tls_secret
tlsCa=tls/ca.pem
[WebAccount]
host=127.0.0.1:$tls_port
account=fairvale_tls
password=$tls_secret
tlsCa=tls/ca.pem
wrongCa=tls/wrong-ca.pem
[Timeouts]
connect=3
read=10
write=10
INI
    echo "MariaDB test servers on 127.0.0.1:$started and, with TLS, 127.0.0.1:$tls_port in $dir"
    ;;
stop)
    if [ -d "$dir" ]; then
        stop_servers
        rm -rf "$dir"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
