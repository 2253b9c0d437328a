<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="windows-1251">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Index</title>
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
<a class="brand" href="./">Index</a>
</div>
</header>
<div class="wrap layout">
<main class="article">
<sape_index><h1>Index</h1><p>Эта страница называется так же, как главная, и получает своё имя.</p></sape_index>
<?php echo $sape->return_links(1); ?>
</main>
<aside class="menu">
<table width=250>
<tr><td><a href="index.php">Главная</a></td></tr>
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
