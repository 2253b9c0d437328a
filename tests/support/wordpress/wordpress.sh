#!/bin/bash
# Starts and stops a throw-away WordPress for the blog tests, from the
# Debian packages wordpress, mariadb-server, php-cli and php-mysql.
#
#   wordpress.sh start DIR   DIR must exist and hold "secrets": the
#                            administrator's password on its first line and
#                            the author's on its second (the passwords never
#                            appear on a command line). Prints the blog's
#                            address, http://127.0.0.1:PORT/, and leaves
#                            everything (database, server, logs) inside DIR.
#   wordpress.sh stop DIR    Stops the servers started in DIR.
#
# The blog has the users "admin" (administrator) and "author" (editor), the
# categories "Новости" and "A & B", and XML-RPC on.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wordpress=/usr/share/wordpress

stop() {
    local dir="$1" pid
    for name in php mariadb; do
        if [[ -f "$dir/$name.pid" ]]; then
            pid="$(cat "$dir/$name.pid")"
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
            kill -9 "$pid" 2>/dev/null || true
            rm -f "$dir/$name.pid"
        fi
    done
}

fail() {
    echo "wordpress.sh: $*" >&2
    [[ -f "$dir/mariadb.log" ]] && tail -5 "$dir/mariadb.log" >&2
    [[ -f "$dir/php.log" ]] && tail -5 "$dir/php.log" >&2
    stop "$dir"
    exit 1
}

start() {
    dir="$(cd "$1" && pwd)"
    chmod 700 "$dir"
    [[ -f "$dir/secrets" ]] || fail "no $dir/secrets"
    [[ -f "$wordpress/wp-settings.php" ]] || fail "WordPress is not installed (scripts/install-deps.sh)"

    # The database: a MyISAM-only server on a socket inside the owner-only
    # folder, no network. Its privilege tables are left out (they take
    # seconds to create); nobody but this user can reach the socket.
    mkdir -p "$dir/db"
    mariadbd --no-defaults --datadir="$dir/db" --socket="$dir/mariadb.sock" \
        --skip-networking --user="$(id -un)" --skip-grant-tables --innodb=OFF \
        --default-storage-engine=MyISAM --default-tmp-storage-engine=MyISAM --skip-log-bin \
        --log-error="$dir/mariadb.log" --pid-file="$dir/mariadb.pid" >/dev/null 2>&1 &

    # The code: the packaged folders linked, the top-level scripts copied
    # (WordPress finds its configuration beside the script that was run),
    # with a configuration and a content folder of our own.
    local docroot="$dir/www"
    mkdir -p "$docroot" "$dir/wp-content/plugins" "$dir/wp-content/themes" "$dir/wp-content/uploads"
    cp "$wordpress"/*.php "$docroot/"
    ln -s "$wordpress/wp-admin" "$wordpress/wp-includes" "$docroot/"

    # A free port: one nothing answers on.
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 40000))
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
    done
    local url="http://127.0.0.1:$port"
    local salt
    salt="$(head -c 48 /dev/urandom | base64 | tr -d '/+=')"
    cat >"$docroot/wp-config.php" <<CONFIG
<?php
define('DB_NAME', 'wordpress');
define('DB_USER', 'root');
define('DB_PASSWORD', '');
define('DB_HOST', 'localhost:$dir/mariadb.sock');
define('DB_CHARSET', 'utf8mb4');
define('DB_COLLATE', '');
\$table_prefix = 'wp_';
foreach (['AUTH_KEY', 'SECURE_AUTH_KEY', 'LOGGED_IN_KEY', 'NONCE_KEY', 'AUTH_SALT',
          'SECURE_AUTH_SALT', 'LOGGED_IN_SALT', 'NONCE_SALT'] as \$key)
    define(\$key, '$salt' . \$key);
define('WP_HOME', '$url');
define('WP_SITEURL', '$url');
define('WP_CONTENT_DIR', '$dir/wp-content');
define('WP_CONTENT_URL', '$url/wp-content');
define('DISABLE_WP_CRON', true);
define('AUTOMATIC_UPDATER_DISABLED', true);
define('WP_HTTP_BLOCK_EXTERNAL', true);
if (!defined('ABSPATH'))
    define('ABSPATH', __DIR__ . '/');
require_once ABSPATH . 'wp-settings.php';
CONFIG

    # The database server has started meanwhile.
    for _ in $(seq 600); do [[ -S "$dir/mariadb.sock" ]] && break; sleep 0.05; done
    [[ -S "$dir/mariadb.sock" ]] || fail "the database server did not start"
    mariadb --no-defaults -S "$dir/mariadb.sock" -e "CREATE DATABASE wordpress CHARACTER SET utf8mb4" ||
        fail "cannot create the database"

    # Compiled scripts are cached on disk, so the web server does not compile
    # WordPress again for its first request.
    local php=(php -d opcache.enable_cli=1 -d opcache.file_cache="$dir/opcache")
    mkdir -p "$dir/opcache"
    "${php[@]}" "$here/install.php" "$docroot" "$dir/secrets" >"$dir/install.log" 2>&1 ||
        { cat "$dir/install.log" >&2; fail "the WordPress installation failed"; }

    "${php[@]}" -S "127.0.0.1:$port" -t "$docroot" >"$dir/php.log" 2>&1 &
    echo $! >"$dir/php.pid"
    for _ in $(seq 400); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        sleep 0.05
    done
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || fail "the web server did not start"
    echo "$url/"
}

case "${1:-}" in
start) start "$2" ;;
stop) stop "$(cd "$2" && pwd)" ;;
*)
    echo "usage: wordpress.sh start|stop DIR" >&2
    exit 2
    ;;
esac
