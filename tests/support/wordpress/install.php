<?php
// Installs WordPress into the empty database of wordpress.sh: the site, the
// users "admin" and "author" with the passwords of the secrets file, and two
// categories. Usage: php install.php DOCROOT SECRETS
[$script, $docroot, $secretsFile] = $argv;
$secrets = file($secretsFile, FILE_IGNORE_NEW_LINES);
if (count($secrets) < 2) {
    fwrite(STDERR, "the secrets file needs two lines\n");
    exit(1);
}
// No mail leaves the test (WordPress would tell the administrator).
function wp_mail() { return true; }

define('WP_INSTALLING', true);
$_SERVER['HTTP_HOST'] = '127.0.0.1';
require $docroot . '/wp-load.php';
require_once ABSPATH . 'wp-admin/includes/upgrade.php';
require_once ABSPATH . 'wp-admin/includes/taxonomy.php';

$result = wp_install('Quorvel test blog', 'admin', 'admin@example.invalid', false, '', $secrets[0]);
if (is_wp_error($result) || empty($result['user_id'])) {
    fwrite(STDERR, "wp_install failed\n");
    exit(1);
}
$author = wp_insert_user(['user_login' => 'author', 'user_pass' => $secrets[1],
                          'user_email' => 'author@example.invalid', 'role' => 'editor']);
if (is_wp_error($author)) {
    fwrite(STDERR, $author->get_error_message() . "\n");
    exit(1);
}
foreach (['Новости', 'A & B'] as $name) {
    if (!wp_create_category($name)) {
        fwrite(STDERR, "cannot create a category\n");
        exit(1);
    }
}
echo "installed\n";
