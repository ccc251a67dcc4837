LightingSet "a \"quoted\" name" tail
 suncolor 1.0 2.0 3.0
