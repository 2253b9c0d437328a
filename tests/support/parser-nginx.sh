#!/bin/bash
# Starts or stops the web server the content-parser tests fetch pages from:
# Debian's nginx on 127.0.0.1 (plain HTTP and HTTPS with a fresh
# self-signed certificate), its config, logs, pid and temporary files in
# STATE_DIR, serving SITE_DIR plus a few answers made by the config itself.
#   parser-nginx.sh start STATE_DIR SITE_DIR   writes STATE_DIR/port, sslport
#   parser-nginx.sh stop STATE_DIR
# A server that cannot start is a failure (exit code 1), never a skip.
set -u
action=${1:?start or stop}
state=${2:?state folder}

stop_server() {
    local pid
    pid=$(cat "$state/nginx.pid" 2>/dev/null) || return 0
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$state/nginx.pid"
}

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

write_config() {
    local port=$1 sslport=$2 site=$3 user_line=
    [ "$(id -u)" = 0 ] && user_line="user root;"
    cat > "$state/nginx.conf" <<CONF
$user_line
daemon on;
worker_processes 1;
pid $state/nginx.pid;
error_log $state/error.log;
events { worker_connections 256; }
http {
    access_log $state/access.log;
    client_body_temp_path $state/tmp/body;
    proxy_temp_path $state/tmp/proxy;
    fastcgi_temp_path $state/tmp/fastcgi;
    uwsgi_temp_path $state/tmp/uwsgi;
    scgi_temp_path $state/tmp/scgi;
    types { text/html html htm; text/plain txt; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$port;
        listen 127.0.0.1:$sslport ssl;
        ssl_certificate $state/cert.pem;
        ssl_certificate_key $state/key.pem;
        root $site;
        # The charset in the Content-Type header only.
        location = /utf8-header.html { charset utf-8; }
        location = /koi8-header.html { charset koi8-r; }
        location = /old.html { return 301 /utf8-meta.html; }
        # What the request looked like, as a page.
        location = /echo.html {
            default_type text/html;
            return 200 "<div id=text>\$request_method \$http_host \$http_referer</div>";
        }
        # A page that trickles in: 20 bytes a second.
        location = /slow.html { limit_rate 20; }
        # A numbered series of generated pages, one of them broken.
        location = /many/137.html { return 500; }
        location ~ ^/many/([0-9]+)[.]html\$ {
            default_type text/html;
            return 200 "<html><body><div id=text>Страница \$1</div></body></html>";
        }
    }
}
CONF
}

case $action in
start)
    site=${3:?site folder}
    site=$(cd "$site" && pwd) || exit 1
    stop_server
    mkdir -p "$state/tmp" || exit 1
    rm -f "$state/port" "$state/sslport"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$state/key.pem" -out "$state/cert.pem" 2>"$state/openssl.log" || {
        cat "$state/openssl.log" >&2; exit 1; }
    # A port taken between choosing and binding makes nginx fail: try again.
    for _ in 1 2 3 4 5; do
        port=$(free_port) && sslport=$(free_port) || exit 1
        [ "$port" = "$sslport" ] && continue
        write_config "$port" "$sslport" "$site"
        if nginx -c "$state/nginx.conf" -p "$state" -e "$state/error.log" 2>>"$state/start.log" \
            && [ -s "$state/nginx.pid" ]; then
            echo "$port" > "$state/port"
            echo "$sslport" > "$state/sslport"
            echo "nginx on 127.0.0.1:$port (https $sslport), pid $(cat "$state/nginx.pid")"
            exit 0
        fi
    done
    echo "nginx did not start:" >&2
    cat "$state/start.log" "$state/error.log" >&2 2>/dev/null
    exit 1
    ;;
stop)
    stop_server
    rm -f "$state/port" "$state/sslport"
    ;;
*)
    echo "usage: $0 start STATE_DIR SITE_DIR | stop STATE_DIR" >&2
    exit 2
    ;;
esac
