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
#                                  name) in DIR/webaccount.ini
#   mariadb-fixture.sh stop DIR    stops the server and removes DIR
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

# mariadbd refuses to run as root unless told to, and then needs no chown.
user_args=()
if [ "$(id -u)" -eq 0 ]; then
    user_args=(--user=root)
fi

stop_server() {
    if [ -S "$socket" ]; then
        "$admin" --no-defaults --socket="$socket" --user=root shutdown >/dev/null 2>&1 || true
    fi
    if [ -f "$dir/mysqld.pid" ]; then
        local pid
        pid=$(cat "$dir/mysqld.pid")
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
    fi
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

random_secret() {
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n'
}

start_server() {
    local port=$1
    rm -f "$dir/mysqld.pid" "$socket"
    "$server" --no-defaults "${user_args[@]}" \
        --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$socket" --pid-file="$dir/mysqld.pid" \
        --log-error="$dir/error.log" --port="$port" --bind-address=127.0.0.1 --skip-networking=0 \
        --skip-name-resolve --innodb-buffer-pool-size=16M --innodb-log-file-size=8M \
        --max-connections=50 --connect-timeout=5 </dev/null >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 1 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
        if "$admin" --no-defaults --socket="$socket" --user=root ping >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    return 1
}

case "$action" in
start)
    if [ -d "$dir" ]; then
        stop_server
        rm -rf "$dir"
    fi
    # Only this user reaches the folder, and so root's socket in it.
    mkdir -p "$dir"
    chmod 700 "$dir"
    mkdir -p "$dir/data" "$dir/tmp"
    "$installer" --no-defaults "${user_args[@]}" --auth-root-authentication-method=normal \
        --skip-test-db --datadir="$dir/data" >"$dir/install.log" 2>&1 \
        || { cat "$dir/install.log" >&2; exit 1; }

    started=""
    for _ in $(seq 1 10); do
        port=$((20000 + RANDOM % 40000))
        port_in_use "$port" && continue
        if start_server "$port"; then
            started=$port
            break
        fi
    done
    if [ -z "$started" ]; then
        echo "the MariaDB server did not start:" >&2
        tail -n 30 "$dir/error.log" >&2 || true
        exit 1
    fi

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
    echo "MariaDB test server on 127.0.0.1:$started in $dir"
    ;;
stop)
    if [ -d "$dir" ]; then
        stop_server
        rm -rf "$dir"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
