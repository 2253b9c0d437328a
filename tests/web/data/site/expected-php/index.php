<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="windows-1251">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Город &amp; люди</title>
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
<a class="brand" href="./">Город &amp; люди</a>
</div>
</header>
<div class="wrap layout">
<main class="article">
<sape_index><h1>Кошки &amp; собаки «дома»</h1><p>Заголовок этой статьи содержит амперсанд и кавычки.</p>
...<br><a href="koshki___sobaki__doma_.php">Читать далее...</a><hr>
<h1>мой-текст</h1><p>Другая статья с тем же именем страницы.</p>
...<br><a href="novosti_moy_tekst_2.php">Читать далее...</a><hr>
<h1>Index</h1><p>Эта страница называется так же, как главная, и получает своё имя.</p>
...<br><a href="index_2.php">Читать далее...</a><hr>
</sape_index>
<?php echo $sape->return_links(1); ?>
</main>
<aside class="menu">
<table width=250>
<tr><td><a href="novosti.php">Новости</a></td></tr>
<tr><td><a href="sovety.php">Советы</a></td></tr>
<tr><td><a href="#">&nbsp;</a></td></tr>
<tr><td><a href="#">&nbsp;</a></td></tr>
<tr><td><a href="index_2.php">Index</a></td></tr>
<tr><td><a href="notes_bak.php">notes.bak</a></td></tr>
<tr><td><a href="koshki___sobaki__doma_.php">Кошки &amp; собаки «дома»</a></td></tr>
<tr><td><a href="o_nas.php">О нас</a></td></tr>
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
