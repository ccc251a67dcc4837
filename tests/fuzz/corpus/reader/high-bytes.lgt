LightingSet "café €  ÿş"
 suncolor é1.5 2 .3 4.µ5
