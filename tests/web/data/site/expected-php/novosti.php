<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="windows-1251">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Новости</title>
<meta name="keywords" content="текст, генерация, сайт синонимайзер и генератор">
<meta name="description" content="Описание сайта">
<link rel="stylesheet" href="css/site.css">
</head>
<?php 
     if (!defined('_SAPE_USER')){
        define('_SAPE_USER', 'abc123'); 
     }
     
require_once($_SERVER['DOCUMENT_ROOT'].'/'._SAPE_USER.'/sape.php'); 
     $sape = new SAPE_client();
?>
<body>
<header class="bar">
<div class="wrap">
<a class="brand" href="./">Новости</a>
</div>
</header>
<div class="wrap layout">
<main class="article">
<sape_index><h1>Вечер</h1><p>Вечером <i>москва</i> светится огнями.</p>
...<br><a href="novosti_vecher.php">Читать далее...</a><hr>
<h1>Мой текст</h1><p>Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка по центру начинается у Кремля и идёт вдоль реки. Прогулка
<a href="https://example.test/progulki" title="москва"><i>Москва</i> пешком</a> и <b>ещё немного</b>.</p>
<p>Второй абзац с <i><i>сайт</i></i> и словом <i>сайт</i>.</p>
...<br><a href="novosti_moy_tekst.php">Читать далее...</a><hr>
<h1>мой-текст</h1><p>Другая статья с тем же именем страницы.</p>
...<br><a href="novosti_moy_tekst_2.php">Читать далее...</a><hr>
</sape_index>
<?php echo $sape->return_links(1); ?>
</main>
<aside class="menu">
<table width=250>
<tr><td><a href="index.php">Главная</a></td></tr>
<tr><td><a href="novosti_vecher.php">Вечер</a></td></tr>
<tr><td><a href="novosti_moy_tekst.php">Мой текст</a></td></tr>
<tr><td><a href="novosti_moy_tekst_2.php">мой-текст</a></td></tr>
</table>
</aside>
</div>
<footer class="foot">
<div class="wrap">
<p>Описание сайта</p>
<div class="user"><b>Сделано</b> вручную</div>
</div>
</footer>
<?php echo $sape->return_links(); ?></body>
</html>
